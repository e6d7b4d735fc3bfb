/*
 * Returns a file path from a replaceable chooser kept in a function-local static. When a chooser
 * is set it answers with only the kind of choice and the suggested name; otherwise the platform
 * dialog opens.
 */
#include "widgets/file_choice.h"

#include <QFileDialog>

namespace orv {
namespace {

FileChooser& Chooser() {
  static FileChooser chooser;
  return chooser;
}

}  // namespace

void SetFileChooser(FileChooser chooser) {
  Chooser() = std::move(chooser);
}

QString ChooseFile(QWidget* parent, FileChoice choice, const QString& title, const QString& filter,
                   const QString& suggested) {
  if (Chooser()) return Chooser()(choice, suggested);
  // An open dialog gets no starting name; only a save offers `suggested`.
  if (choice == FileChoice::Open)
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
  return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

}  // namespace orv
