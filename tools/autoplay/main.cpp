// orvanel-autoplay: the real program played by a robot that uses the mouse as a person
// would (clicks on the labels, the cards and the dialogs), for looking at whole matches
// on a virtual display and for measuring them.
//   orvanel-autoplay MATCHES AUTOGAME(0|1) DELAY(1.5|1.0|0.5|0.11) LANG(ru|en) [SHOTDIR]
// MATCHES 0 plays one deal's first tricks and leaves with Esc; -1 ends as soon as the
// options screen is ready (for timing the start). Prints what it saw, with the resident
// memory once the table waits for the human. ORVANEL_AUTOPLAY_SOUND=0 or 1 sets the
// Sound setting first (its check box clicked as a player would).
#include <sys/resource.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>
#include <cstdio>

#include "app/start_checks.h"
#include "app/table_window.h"
#include "lobby/lobby_model.h"
#include "options/options_form.h"
#include "rules/text_ids.h"
#include "table/card_dialog.h"
#include "table/card_image.h"
#include "table/play_form.h"
#include "widgets/es_label.h"
#include "widgets/message_form.h"
#include "widgets/password_form.h"

namespace {

// A press and a release in the middle of the widget, at once.
void ClickNow(QWidget* widget) {
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  const QPointF global = widget->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
}

// The same after the robot's own turn has ended, since a click may open a modal window
// with its own event loop.
void Click(QWidget* target) {
  QTimer::singleShot(0, target, [target] { ClickNow(target); });
}

// The resident memory now (VmRSS), in KiB; 0 where the system does not say.
long ResidentKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return 0;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class Robot : public QObject {
 public:
  Robot(orv::OptionsForm& form, int matches, bool autoGame, float delay, bool english,
        QString shots)
      : form(form),
        matches(matches),
        autoGame(autoGame),
        delay(delay),
        english(english),
        shots(shots) {
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] { Act(); });
    timer->start(matches < 0 ? 1 : 40);
    clock.start();
  }

 private:
  void Shot(QWidget* window, const QString& name) {
    if (!shots.isEmpty()) window->grab().save(QDir(shots).filePath(name + QStringLiteral(".png")));
  }

  void Act() {
    if (busy) return;
    busy = true;
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* message = qobject_cast<orv::MessageForm*>(modal)) {
      if (++messages <= 3 || message->NoLabel->isVisible())
        Shot(message, QStringLiteral("message-%1").arg(messages));
      Click(message->NoLabel->isVisible() && messages % 2 ? message->NoLabel : message->YesLabel);
    } else if (auto* password = qobject_cast<orv::PasswordForm*>(modal)) {
      Click(password->YesLabel);  // registers the robot with no password
    } else if (auto* cards = qobject_cast<orv::CardDialog*>(modal)) {
      Shot(cards,
           cards->ViewOnly() ? QStringLiteral("cards-view") : QStringLiteral("cards-choose"));
      if (cards->ViewOnly()) {
        Click(cards->OKLabel);
      } else {
        for (int slot = 8; slot >= 1; --slot) {
          if (!cards->Images[slot]->IsSeeThrough()) {
            Click(cards->Images[slot]);
            break;
          }
        }
      }
    } else if (auto* table = qobject_cast<orv::PlayForm*>(modal)) {
      PlayAtTable(*table);
    } else if (!modal && form.isVisible() && form.Module.IsLoaded() && !form.AllPlayers.isEmpty()) {
      AtOptionsScreen();
    }
    busy = false;
  }

  void AtOptionsScreen() {
    if (matches < 0) {
      std::printf("options screen ready after %lld ms\n", static_cast<long long>(clock.elapsed()));
      form.close();
      return;
    }
    const orv::LobbyModel& lobby = form.Lobby();
    if (lobby.TablesClosed() != tablesSeen) {
      tablesSeen = lobby.TablesClosed();
      if (lobby.LastOutcome().Finished) ++finished;
    }
    if (started > 0 && (finished >= matches || form.State.LeavingAfterTable)) {
      Report();
      form.close();
      QApplication::quit();
      return;
    }
    if (started == 0) SetUp();
    ++started;
    Click(form.Control<orv::EsLabel>("StartLabel"));
  }

  void SetUp() {
    const orv::GameSettings& settings = form.State.Settings;
    if ((settings.UiLanguage == orv::Language::English) != english)
      ClickNow(form.Control<orv::EsLabel>("RusLabel"));
    if (settings.AutoGame != autoGame) ClickNow(form.Control<orv::EsLabel>("AutoGameLabel"));
    for (int i = 0; i < 4 && std::fabs(settings.MoveDelay - delay) > 0.01f; ++i)
      ClickNow(form.Control<orv::EsLabel>("SpeedLabel"));
    form.Control<QComboBox>("HumanName")->setEditText(QStringLiteral("Robot"));
    form.Control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    const QByteArray sound = qgetenv("ORVANEL_AUTOPLAY_SOUND");
    auto* soundBox = form.Control<QCheckBox>("Sound");
    if (!sound.isEmpty() && soundBox && soundBox->isChecked() != (sound == "1")) soundBox->click();
    Shot(&form, QStringLiteral("options-settings"));
    form.Control<QTabWidget>("PageControl1")->setCurrentIndex(0);
    Shot(&form, QStringLiteral("options-players"));
  }

  void PlayAtTable(orv::PlayForm& table) {
    const orv::TableState& state = table.Table().State();
    if (state.InputLocked) return;
    if (!waitMeasured) {
      // The table waits for the human: nothing should run now.
      waitMeasured = true;
      Shot(&table, QStringLiteral("table-waiting"));
      const double cpu = CpuSeconds();
      QElapsedTimer idle;
      idle.start();
      QEventLoop wait;
      QTimer::singleShot(3000, &wait, &QEventLoop::quit);
      wait.exec();
      std::printf("cpu while waiting for the human: %.3f s in %.1f s\n", CpuSeconds() - cpu,
                  idle.elapsed() / 1000.0);
      std::printf("resident memory at the table: %ld KiB, sound setting %s\n", ResidentKiB(),
                  form.State.Settings.Sound ? "on" : "off");
    }
    if (matches == 0 && state.CardsLeft <= 6) {
      Shot(&table, QStringLiteral("table-leaving"));
      QTimer::singleShot(0, &table, [&table] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&table, &esc);
      });
      return;
    }
    for (int slot = 1; slot <= 8; ++slot) {
      const orv::HandImage& image = table.Table().Screen().Images[slot];
      if (image.Visible && !image.Marked) {
        ++clicks;
        if (clicks == 20) Shot(&table, QStringLiteral("table-later"));
        Click(table.HandCard(slot));
        return;
      }
    }
  }

  void Report() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "matches started %d finished %d, human clicks %d, messages %d, %.1f s, peak RSS %ld KiB\n",
        started, finished, clicks, messages, clock.elapsed() / 1000.0, usage.ru_maxrss);
  }

  orv::OptionsForm& form;
  int matches;
  bool autoGame;
  float delay;
  bool english;
  QString shots;
  QElapsedTimer clock;
  bool busy = false;
  bool waitMeasured = false;
  int started = 0, finished = 0, clicks = 0, messages = 0, tablesSeen = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 5) {
    std::fprintf(stderr, "usage: orvanel-autoplay MATCHES AUTOGAME DELAY ru|en [SHOTDIR]\n");
    return 2;
  }
  const QString shots = argc > 5 ? QString::fromLocal8Bit(argv[5]) : QString();
  if (!shots.isEmpty()) QDir().mkpath(shots);
  orv::OptionsForm form;
  orv::OpenTablesInWindows(form);
  form.SetStartChecks([&form] {
    return orv::RunStartChecks(form, orv::SystemEnvironment()) == orv::StartResult::Ready;
  });
  Robot robot(form, std::atoi(argv[1]), std::atoi(argv[2]) != 0, std::strtof(argv[3], nullptr),
              QString::fromLatin1(argv[4]) == QLatin1String("en"), shots);
  form.show();
  return app.exec();
}
