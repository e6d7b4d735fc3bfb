// The second tab's handlers: the settings and the language; and ApplyLanguage, which
// captions the whole screen.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLocale>
#include <QTabWidget>
#include <QTableWidget>

#include "lobby/lobby_model.h"
#include "options/options_form.h"
#include "options/options_tabs.h"
#include "rules/text_ids.h"
#include "widgets/es_label.h"
#include "widgets/guarded.h"
#include "widgets/help_hook.h"
#include "widgets/window_look.h"

namespace orv {

namespace {

QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

char DecimalSeparator() {
  const char separator = QLocale().decimalPoint().at(0).toLatin1();
  return separator ? separator : '.';
}

}  // namespace

// The on/off labels and the four-colour box switch their settings; the speed steps on;
// any language label switches the language.
void OptionsForm::ConnectSettingsTab() {
  auto guard = [this](auto action) { return [this, action] { Guarded(this, action); }; };
  connect(AutoGameLabel, &EsLabel::Clicked, this, guard([this] {
            lobby->AutoGameLabelClick();
            ShowSettings();
          }));
  connect(ChangePicLabel, &EsLabel::Clicked, this, guard([this] {
            lobby->ChangePicLabelClick();
            ShowSettings();
          }));
  // Only the user's clicks: ShowSettings sets the boxes without passing through here.
  for (std::size_t row = 0; row < AddedSettingBoxes.size(); ++row)
    connect(AddedSettingBoxes[row], &QCheckBox::clicked, this, guard([this, row] {
              lobby->AddedSettingClick(row);
              ShowSettings();
            }));
  connect(SpeedLabel, &EsLabel::Clicked, this, guard([this] {
            lobby->SpeedLabelClick();
            ShowMoveDelay();
          }));
  for (EsLabel* label : {LangLabel, RusLabel, EngLabel})
    connect(label, &EsLabel::Clicked, this, guard([this] { RusLabelClick(); }));
}

void OptionsForm::ShowSettings() {
  TabSheet2->ShowSettings(State.Settings);
}

void OptionsForm::ShowMoveDelay() {
  TabSheet2->ShowSpeed(FromUtf8(lobby->SpeedCaption(DecimalSeparator())));
}

void OptionsForm::RusLabelClick() {
  if (lobby->ControlsLocked()) return;
  orv::RusLabelClick(State.Settings);
  ShowSettings();
  ApplyLanguage();
}

void OptionsForm::ApplyLanguage() {
  SetDefaultMessageTexts(Messages());
  const LanguageCaptions c = lobby->ApplyLanguage(DecimalSeparator());
  setWindowTitle(FromUtf8(c.FormCaption));
  for (int tab = 0; tab < 3; ++tab) PageControl1->setTabText(tab, FromUtf8(c.TabCaptions[tab]));
  AllPlayers.clear();
  for (const std::string& name : lobby->AllPlayers()) AllPlayers << FromUtf8(name);
  TabSheet1->ShowCaptions(c, AllPlayers);
  TabSheet2->ShowCaptions(c);
  TabSheet3->ShowCaptions(c);
  SortGrid1->setToolTip(LoadText(kTextStatisticsKey));
  SetHelpFile(FromUtf8(c.HelpFile));
  ShowSeatPlayers();
  ShowRecords();  // the computer players' names in the new language
}

}  // namespace orv
