// The program's help: the options screen chooses the page for the language, any window
// asks for a topic. The app installs the window that shows the page; tests install a
// recorder.
#pragma once

#include <QString>

#include <functional>

namespace orv {

using HelpOpener = std::function<void(const QString& file, const QString& topic)>;

void SetHelpOpener(HelpOpener opener);
void SetHelpFile(const QString& file);
QString HelpFile();
// Opens the current help file at the topic ("Intro", "Messages", "Rules").
void OpenHelpTopic(const QString& topic);

}  // namespace orv
