// Renders every shared dialog offscreen into PNG files, for looking at them
// without a display: zr-dialog-shots OUTPUT_DIR
#include <QApplication>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "core/windows/CalendarRH.h"
#include "core/windows/FormButtons.h"
#include "core/windows/HintsController.h"
#include "core/windows/Messsages.h"
#include "core/windows/OUINON.h"
#include "core/windows/PictureResizer.h"
#include "core/windows/StyleNames.h"
#include "core/windows/ZRGridTotal.h"
#include "core/windows/logic/GridTotals.h"

using namespace zr::core::windows;

// The later subsystems' windows, each from its own folder's shot file.
int ShootEditorWindows(const std::function<bool(QWidget&, const QString&)>& shoot);

namespace {

// Draws the shared dialogs with fixed sample content and saves each as a PNG in the folder named
// on the command line. ShootAll prepares one widget after another and passes it to Shoot, which
// shows, grabs and hides it; the editor windows come from another function through the same
// callback. A failed save is counted and the run goes on, so one bad picture does not cost the
// others. The program exits with 0 when all were written, 1 on a failure and 2 without an
// argument.
bool Shoot(QWidget& widget, const QDir& out, const QString& name) {
  widget.show();
  // Showing only queues part of the layout and paint work; running the events first lets the grab
  // see the finished widget.
  QApplication::processEvents();
  const bool ok = widget.grab().save(out.filePath(name + QStringLiteral(".png")));
  widget.hide();
  QTextStream(stdout) << (ok ? "wrote " : "FAILED ") << out.filePath(name + ".png") << "\n";
  return ok;
}

QString SamplePicture(const QTemporaryDir& dir) {
  QImage picture(420, 300, QImage::Format_RGB32);
  QPainter painter(&picture);
  QLinearGradient sky(0, 0, 0, 300);
  sky.setColorAt(0, QColor(120, 180, 235));
  sky.setColorAt(1, QColor(250, 225, 170));
  painter.fillRect(picture.rect(), sky);
  painter.setBrush(QColor(250, 200, 60));
  painter.drawEllipse(QPoint(320, 80), 40, 40);
  painter.setBrush(QColor(60, 130, 70));
  // The ground starts at 220 and is 80 high, which ends exactly at the picture's height of 300.
  painter.drawRect(0, 220, 420, 80);
  // The painter has to let go of the image before it is saved.
  painter.end();
  const QString path = dir.filePath(QStringLiteral("sample.png"));
  picture.save(path);
  return path;
}

TGridTotals SampleTotals() {
  // Amounts are text with thousands commas and a decimal point, so they go with the invariant
  // format settings and not with those of the machine.
  const std::vector<QStringList> rows = {{"Transfer", "12,500.0", "3"},
                                         {"Recharge", "2,000.0", "1"},
                                         {"Withdrawal", "150,250.5", "7"}};
  return ComputeGridTotals(QStringLiteral("PanelTransfers"), {"Operation", "Amount", "Count"}, rows,
                           zr::settings::FormatSettings::Invariant());
}

int ShootAll(const QDir& out) {
  int failures = 0;
  TMesssages box;
  box.Prepare(QStringLiteral("Your transfer of 25,000 XAF to Ngono Marie has been sent."),
              QStringLiteral("Information"), 24, 3);
  // A failed shot makes the negation true and adds 1, so the sum is the number of failed pictures.
  failures += !Shoot(box, out, QStringLiteral("messsages"));

  TOUINON question;
  question.Prepare(QStringLiteral("Do you want to resize this photo?"),
                   QStringLiteral("Confirmation"), 24);
  failures += !Shoot(question, out, QStringLiteral("ouinon"));

  // The calendar gets a fixed day as its current date, which keeps the picture the same whenever
  // the tool runs.
  TCalendarRH calendar({[] { return QDate(2024, 1, 31); },
                        [] { return zr::settings::FormatSettings::Invariant(); }});
  calendar.Prepare(QStringLiteral("31/01/2024"));
  failures += !Shoot(calendar, out, QStringLiteral("calendarrh"));

  QWidget pagerHost;
  pagerHost.resize(380, 70);
  // The host deletes the pager as its child, so the bare new needs no matching delete.
  auto* pager = new TFormButtons(&pagerHost);
  pager->move(10, 10);
  pager->SetNBPage(12);
  pager->SetDisplayText(QStringLiteral("1 / 12 Pages."));
  failures += !Shoot(pagerHost, out, QStringLiteral("formbuttons"));
  pager->Button(8)->click();
  // The page text is set by hand to match the page the second picture is meant to show.
  pager->SetDisplayText(QStringLiteral("12 / 12 Pages."));
  failures += !Shoot(pagerHost, out, QStringLiteral("formbuttons-last"));

  TZRGridTotal totals;
  totals.SetTotals(SampleTotals());
  failures += !Shoot(totals, out, QStringLiteral("zrgridtotal"));

  QWidget hintHost;
  hintHost.resize(420, 160);
  ApplyStyleName(&hintHost, QString::fromLatin1(kFormFillStyle));
  auto* pay = new QPushButton(QStringLiteral("Pay the bill"), &hintHost);
  pay->setGeometry(20, 20, 120, 30);
  pay->setProperty(kHintProperty,
                   QStringLiteral("Pays the selected bill from your main account -<:"));
  THintsController hints;
  hints.TimerZRHintsShow()->setInterval(0);
  // The host is shown before the hint is asked for, as the hint is meant to appear over a visible
  // button.
  hintHost.show();
  hints.MouseEnterHintsInfos(pay);
  // The hint comes from a timer, so events must run until the hide timer is active. The limit of
  // 50 rounds ends the wait even if that never happens.
  for (int i = 0; i < 50 && !hints.TimerZRHintsHide()->isActive(); ++i)
    QApplication::processEvents();
  failures += !Shoot(hintHost, out, QStringLiteral("hint"));

  // Declared before the resizer, the folder is destroyed after it, so the sample file exists as
  // long as the window does.
  QTemporaryDir pictures;
  TPictureResizer resizer;
  resizer.Prepare(SamplePicture(pictures));
  failures += !Shoot(resizer, out, QStringLiteral("pictureresizer"));
  failures += ShootEditorWindows(
      [&out](QWidget& widget, const QString& name) { return Shoot(widget, out, name); });
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt chooses its platform plugin while the application object is built, so this must come first.
  // A value already set by the user is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // QApplication removes the options it knows from argc and argv, so the count is taken after it
  // and the first argument left is the folder.
  if (argc < 2) {
    QTextStream(stderr) << "usage: zr-dialog-shots OUTPUT_DIR\n";
    return 2;
  }
  QDir out(QString::fromLocal8Bit(argv[1]));
  // Creates the folder with its missing parents, and succeeds as well when it already exists.
  if (!out.mkpath(QStringLiteral("."))) return 1;
  ApplyApplicationStyle(app);
  return ShootAll(out) == 0 ? 0 : 1;
}
