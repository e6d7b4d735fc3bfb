// Where the options screen meets the results store and the registered players. Until the
// store is written, the defaults stand, every name is accepted and nothing is stored.
#include <QLocale>

#include "lobby/options_form.h"

namespace orv {

void OptionsForm::LoadResults() {
  SetInitialSettings(Shared);
  const bool russian = ProfileSaysRussian(ProfileLanguageOfLocale(QLocale::system().name().toStdString()));
  if (!russian) orv::RusLabelClick(Shared);
  ShowSettings();
}

PasswordAnswer OptionsForm::CheckPassword(bool) { return PasswordAnswer::Accepted; }

void OptionsForm::UpdateRecords() {}

void OptionsForm::SaveResults() {}

}  // namespace orv
