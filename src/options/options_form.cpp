#include "options/options_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <utility>

#include "lobby/added_settings.h"
#include "lobby/lobby_model.h"
#include "options/options_tabs.h"
#include "options/qt_lobby_ui.h"
#include "widgets/es_label.h"
#include "widgets/guarded.h"
#include "widgets/help_hook.h"
#include "widgets/start_marks.h"
#include "widgets/window_look.h"

namespace orv {

namespace {

constexpr int kOuterSize = 460;
const char* const kApplicationTitle = "Tavik's Orvanel";

// The tabs are drawn as buttons, 141 x 26 inside a 2-pixel bevel, 2 pixels apart: raised,
// and pressed in while their page is in front. The pages sit on the window without a
// frame, right under the tabs. Drawn here rather than by a style sheet, whose machinery
// would cost the start several milliseconds and some memory for three buttons.
class OptionsTabStyle : public QProxyStyle {
 public:
  static constexpr int kBevel = 2;
  static constexpr int kGap = 2;
  static constexpr QSize kTab{141 + 2 * kBevel + kGap, 26 + 2 * kBevel};

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_FrameTabWidget) QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_TabBarTabShape) {
      const QRect button = option->rect.adjusted(0, 0, -kGap, 0);
      const bool pressed = option->state & State_Selected;
      const QColor light(255, 255, 255), edge(220, 220, 224);
      const QColor& topLeft = pressed ? edge : light;
      const QColor& bottomRight = pressed ? light : edge;
      painter->fillRect(button, pressed ? QColor(176, 176, 182) : QColor(192, 192, 196));
      painter->fillRect(button.left(), button.top(), button.width(), kBevel, topLeft);
      painter->fillRect(button.left(), button.top(), kBevel, button.height(), topLeft);
      // The lower and right edges, each cut on the diagonal where it meets the other one.
      for (int i = 0; i < kBevel; ++i) {
        painter->fillRect(button.left() + kBevel - i, button.bottom() - i,
                          button.width() - kBevel + i, 1, bottomRight);
        painter->fillRect(button.right() - i, button.top() + kBevel - i, 1,
                          button.height() - kBevel + i, bottomRight);
      }
      return;
    }
    if (element == CE_TabBarTabLabel) {
      QStyleOptionTab label;
      if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) label = *tab;
      label.rect = option->rect.adjusted(kBevel, kBevel, -kGap - kBevel, -kBevel);
      label.palette.setColor(QPalette::WindowText, Qt::black);
      QProxyStyle::drawControl(element, &label, painter, widget);
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    if (type == CT_TabBarTab) return kTab;
    return QProxyStyle::sizeFromContents(type, option, size, widget);
  }

  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget) const override {
    if (element == SE_TabWidgetTabContents) element = SE_TabWidgetTabPane;
    return QProxyStyle::subElementRect(element, option, widget);
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    switch (metric) {
      case PM_TabBarBaseOverlap:
      case PM_TabBarTabShiftVertical:
      case PM_TabBarTabShiftHorizontal:
        return 0;
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
};

}  // namespace

OptionsForm::OptionsForm(std::unique_ptr<Random> random) : random(std::move(random)) {
  setObjectName(QStringLiteral("OptionsForm"));
  setWindowTitle(QLatin1String(kApplicationTitle));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  SetUpFixedWindow(this, InsideOf(kOuterSize, kOuterSize));
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(2, 8, 450, 417);
  auto* tabStyle = new OptionsTabStyle;
  tabStyle->setParent(PageControl1);
  PageControl1->setStyle(tabStyle);
  PageControl1->tabBar()->setStyle(tabStyle);
  PageControl1->setFont(SerifFont(16, true));
  CreateTabs();
  PageControl1->tabBar()->setFocusPolicy(Qt::TabFocus);
  SetInitialSettings(State.Settings);
  CreateLobby();
  MarkStartStep("lobby, records grid shown");
  ShowSettings();
}

OptionsForm::~OptionsForm() = default;

// One widget a tab; the frame keeps their controls under the names the handlers use.
void OptionsForm::CreateTabs() {
  MarkStartStep("options form: frame");
  TabSheet1 = new PlayersTab(this);
  MarkStartStep("players tab");
  TabSheet2 = new SettingsTab;
  MarkStartStep("settings tab");
  TabSheet3 = new RecordsTab(this);
  MarkStartStep("records tab with its grid");
  PageControl1->addTab(TabSheet1, QString());
  PageControl1->addTab(TabSheet2, QString());
  PageControl1->addTab(TabSheet3, QString());
  Player1 = TabSheet1->Player1, Player2 = TabSheet1->Player2, Player3 = TabSheet1->Player3;
  HumanName = TabSheet1->HumanName;
  Partner = TabSheet1->Partner, Opponents = TabSheet1->Opponents;
  YourNameLabel = TabSheet1->YourNameLabel, StartLabel = TabSheet1->StartLabel;
  LangLabel = TabSheet2->LangLabel, RusLabel = TabSheet2->RusLabel;
  EngLabel = TabSheet2->EngLabel, AutoGameLabel = TabSheet2->AutoGameLabel;
  SpeedLabel = TabSheet2->SpeedLabel, ChangePicLabel = TabSheet2->ChangePicLabel;
  AddedSettingBoxes = TabSheet2->AddedSettingBoxes;
  Table1Label = TabSheet3->Table1Label, Table2Label = TabSheet3->Table2Label;
  SortGrid1 = TabSheet3->SortGrid1;
  ConnectPlayersTab();
  ConnectSettingsTab();
  SetUpKeyboard();
}

// Everything by keyboard: Tab reaches the tab headers (Left and Right then change the
// tab) and each tab's controls in reading order; the labels that act take Space and
// show a dotted frame while they have the focus.
void OptionsForm::SetUpKeyboard() {
  for (EsLabel* label : {Partner, Opponents, StartLabel, RusLabel, EngLabel, AutoGameLabel,
                         SpeedLabel, ChangePicLabel})
    label->SetKeyboardActivated(true);
  for (QCheckBox* box : AddedSettingBoxes) box->setFocusPolicy(Qt::StrongFocus);
  // One chain through the three tabs in the order the screen reads, top to bottom and
  // left to right; the hidden tabs' controls are passed over.
  QWidget* const order[] = {PageControl1->tabBar(),
                            Player2,
                            Partner,
                            Player1,
                            Player3,
                            Opponents,
                            HumanName,
                            StartLabel,
                            RusLabel,
                            EngLabel,
                            AutoGameLabel,
                            SpeedLabel,
                            ChangePicLabel};
  for (std::size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);
  QWidget* last = order[std::size(order) - 1];
  for (QCheckBox* box : AddedSettingBoxes) setTabOrder(std::exchange(last, box), box);
  setTabOrder(last, SortGrid1);
  // Tab leaves the records grid like any other control (the arrows move within it).
  SortGrid1->setTabKeyNavigation(false);
}

QCheckBox* OptionsForm::AddedSettingBox(std::string_view key) const {
  const auto row = AddedSettingRow(key);
  return row && *row < AddedSettingBoxes.size() ? AddedSettingBoxes[*row] : nullptr;
}

QString OptionsForm::LoadText(int id) const {
  return QString::fromStdString(LanguageTexts(Module, State.Settings.UiLanguage).Text(id));
}

void OptionsForm::ShowMessageDialog(const QString& line1, const QString& line2) {
  orv::ShowMessageDialog(this, Messages(), *random, line1, line2);
}

void OptionsForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (activated) return;
  activated = true;
  // The checks may show a message; the screen is up first.
  QTimer::singleShot(0, this, [this] {
    bool passed = false;
    Guarded(this, [this, &passed] { passed = !startChecks || startChecks(); });
    if (!passed) QCoreApplication::exit(1);
  });
}

void OptionsForm::FocusName() {
  PageControl1->setCurrentIndex(0);
  HumanName->setFocus();
}

void OptionsForm::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      close();
      break;
    case Qt::Key_F1:
      OpenHelpTopic(QStringLiteral("Intro"));
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The keyboard's way to Start, from wherever the focus is on the players tab.
      if (PageControl1->currentIndex() != 0) {
        QWidget::keyPressEvent(event);
        return;
      }
      Guarded(this, [this] { StartLabelClick(); });
      break;
    default:
      if (LobbyKey(this, event->key())) break;
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

bool OptionsForm::eventFilter(QObject* watched, QEvent* event) {
  if (RecordsTitleClick(watched, event)) return true;
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (LobbyKey(watched, key)) return true;
    if (key == Qt::Key_Escape || key == Qt::Key_F1 ||
        ((key == Qt::Key_Return || key == Qt::Key_Enter) && PageControl1->currentIndex() == 0)) {
      keyPressEvent(static_cast<QKeyEvent*>(event));
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void OptionsForm::closeEvent(QCloseEvent* event) {
  Module.Free();
  event->accept();
}

}  // namespace orv
