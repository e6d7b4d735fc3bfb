// The Qt widget tests need one QApplication for the whole program; GoogleTest's own main
// runs them, so the application comes up as a global test environment.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace orv::testing {

class QtAppEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "orvanel-test";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) app = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { app.reset(); }

 private:
  std::unique_ptr<QApplication> app;
};

inline ::testing::Environment* const kQtAppEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

}  // namespace orv::testing
