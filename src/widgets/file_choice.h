// Choosing a deal file to open or a name to save one under: the system's file dialog,
// or, once a test has set one, a chooser that answers without a window.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace orv {

enum class FileChoice { Open, Save };

// Answers the file's path, or an empty text when the user cancelled.
using FileChooser = std::function<QString(FileChoice choice, const QString& suggested)>;

// Replaces the file dialog (tests); an empty chooser brings the dialog back.
void SetFileChooser(FileChooser chooser);

// `title` heads the dialog, `filter` names the files shown ("Orvanel deals (*.ovd)"),
// `suggested` is the name offered for a save.
QString ChooseFile(QWidget* parent, FileChoice choice, const QString& title, const QString& filter,
                   const QString& suggested = QString());

}  // namespace orv
