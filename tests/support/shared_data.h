// The project's shared test data, kept beside the work tree in ../shared/data.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace orv::test {

// The path of `name` in the shared data folder. A missing folder fails the test with its
// name, rather than leaving it to pass over an empty list.
inline std::filesystem::path SharedData(const std::string& name) {
  const std::filesystem::path folder(ORVANEL_SHARED_DATA);
  if (!std::filesystem::is_directory(folder))
    ADD_FAILURE() << "the shared test data folder " << folder
                  << " is missing: the tests expect ../shared beside the work tree";
  return folder / name;
}

}  // namespace orv::test
