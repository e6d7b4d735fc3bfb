// The program's help: the options screen chooses the page for the language, any window
// asks for a topic. The app installs the window that shows the page; tests install a
// recorder.
#pragma once

#include <QString>

class QDialog;
class QKeyEvent;

#include <functional>

namespace orv {

using HelpOpener = std::function<void(const QString& file, const QString& topic)>;

void SetHelpOpener(HelpOpener opener);
void SetHelpFile(const QString& file);
QString HelpFile();
// Opens the current help file at the topic ("Intro", "Messages", "Rules").
void OpenHelpTopic(const QString& topic);

// The keys every dialog of the program shares: Enter, Esc and Space close it, F1 opens
// its help topic. Other keys are left to the dialog's parent.
void HandleDialogKey(QDialog* dialog, QKeyEvent* event, const QString& helpTopic);

}  // namespace orv
