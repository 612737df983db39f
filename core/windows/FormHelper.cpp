// Form helper: window preparation and shared window services.
#include "core/windows/FormHelper.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>

#include "core/windows/DialogChrome.h"
#include "core/windows/StyleNames.h"
#include "core/windows/WindowDragger.h"
#include "core/windows/logic/DialogProvider.h"
#include "core/windows/logic/GridTotals.h"
#include "core/windows/logic/SystemAlert.h"
#include "platform/settings/RegionalSettings.h"

namespace zr::core::windows {
namespace {
// Gives windows their shared behaviour and serves their common actions. PrepareWindow runs three
// passes over a window: grids get the shared menu and an event filter, the background gets the
// common style, and the dragger is attached. Each pass takes the top-level windows instead when
// called with none. The filter records the grid that last took the focus, and the totals action
// reads that record; the picture menu likewise remembers the label it was opened on. Chat windows
// and adopted windows sit in separate lists of guarded pointers, which the destructor empties of
// live windows.
constexpr auto kGridPrepared = "zrGridPrepared";
// LoadAllGrids passes over a grid of this name, so it gets neither the shared menu nor the focus
// filter.
const QString kOwnGridName = QStringLiteral("StringGridList");
}  // namespace

TFormHelper::TFormHelper(QObject* parent)
    : QObject(parent),
      gridMenu_(std::make_unique<QMenu>()),
      pictureMenu_(std::make_unique<QMenu>()) {
  gridMenu_->setObjectName(QStringLiteral("PopupMenuForDbGrid"));
  connect(gridMenu_->addAction(QStringLiteral("Show grid total")), &QAction::triggered, this,
          &TFormHelper::Voirlestotaux1Click);
  pictureMenu_->setObjectName(QStringLiteral("PopupMenuZRImages"));
  // The label is noted just before the menu pops up and reads as null if it is destroyed while the
  // menu is open, hence the check in both actions.
  connect(pictureMenu_->addAction(QStringLiteral("Preview")), &QAction::triggered, this, [this] {
    if (menuPicture_) emit PreviewRequested(menuPicture_);
  });
  connect(pictureMenu_->addAction(QStringLiteral("Save in computer")), &QAction::triggered, this,
          [this] {
            if (menuPicture_) MenuItemSaveClick(menuPicture_);
          });
}

TFormHelper::~TFormHelper() {
  FreeChatWindows();
  // An adopted window may already be gone, destroyed by its own code or a parent; its pointer is
  // then null and the delete does nothing.
  for (const QPointer<QWidget>& window : ownedWindows_) delete window.data();
}

const QStringList& TFormHelper::FillExcludedWindows() {
  static const QStringList names = {"Login",
                                    "ZRNewHome",
                                    "AboutZR",
                                    "ZRMessage",
                                    "NewAccount",
                                    "ZRMailsBox",
                                    "ClientMain",
                                    "ZRComments",
                                    "SocialSponsor",
                                    "AccountsUsersForm",
                                    "CheclkListItems",
                                    "AccountSocialForm",
                                    "ZRVoIPVideoDisplay",
                                    "ZRVoIPVideoDisplayLocal",
                                    "CompetitionMatches",
                                    "CompetitionMatchesOdds"};
  return names;
}

void TFormHelper::Adopt(QWidget* window) {
  ownedWindows_.append(window);
}

void TFormHelper::PrepareWindow(QWidget* window) {
  LoadAllGrids(window);
  LoadAllColors(window);
  LoadAllFormsOnMouseDown(window);
}

QList<QWidget*> TFormHelper::TargetWindows(QWidget* ThisFormOnly) const {
  if (ThisFormOnly) return {ThisFormOnly};
  QList<QWidget*> windows;
  // Menus are top-level widgets as well, the two owned here included; the cast keeps them out of
  // the passes.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (!qobject_cast<QMenu*>(widget) && widget->isWindow()) windows << widget;
  return windows;
}

void TFormHelper::LoadAllGrids(QWidget* ThisFormOnly) {
  for (QWidget* window : TargetWindows(ThisFormOnly))
    for (QTableWidget* grid : window->findChildren<QTableWidget*>())
      if (grid->objectName() != kOwnGridName) PrepareGrid(grid);
}

void TFormHelper::PrepareGrid(QTableWidget* grid) {
  // The mark lets the passes run again over the same window: a second connection would pop the
  // menu up twice for one click.
  if (grid->property(kGridPrepared).toBool()) return;
  grid->setProperty(kGridPrepared, true);
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  // A scroll area reports this position in viewport coordinates, so the viewport maps it; the grid
  // itself would be off by its headers.
  connect(grid, &QWidget::customContextMenuRequested, this,
          [this, grid](const QPoint& at) { gridMenu_->popup(grid->viewport()->mapToGlobal(at)); });
  grid->installEventFilter(this);
}

void TFormHelper::LoadAllColors(QWidget* ThisFormOnly) {
  // The exclusion goes by object name, so a window must have its name before it is prepared.
  for (QWidget* window : TargetWindows(ThisFormOnly))
    if (!FillExcludedWindows().contains(window->objectName()))
      ApplyStyleName(window, QString::fromLatin1(kFormFillStyle));
}

void TFormHelper::LoadAllFormsOnMouseDown(QWidget* ThisFormOnly) {
  for (QWidget* window : TargetWindows(ThisFormOnly)) SharedDragger().Attach(window);
}

// Only notes the grid and returns false, so the grid still handles its own focus event.
bool TFormHelper::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    if (auto* grid = qobject_cast<QTableWidget*>(watched)) GridOnEnter(grid);
  return false;
}

// Copies the grid into plain strings with one entry per column in every row, so that headers and
// cells stay aligned. A missing header becomes its 1-based number and a missing item an empty
// string: in a three-column grid with no second header, that header reads "2". Nothing happens
// before a grid has had the focus or after that grid is destroyed.
void TFormHelper::Voirlestotaux1Click() {
  QTableWidget* grid = grilleZR_;
  if (!grid) return;
  QStringList headers;
  for (int col = 0; col < grid->columnCount(); ++col) {
    const QTableWidgetItem* item = grid->horizontalHeaderItem(col);
    headers << (item ? item->text() : QString::number(col + 1));
  }
  std::vector<QStringList> rows;
  rows.reserve(grid->rowCount());
  for (int row = 0; row < grid->rowCount(); ++row) {
    QStringList cells;
    for (int col = 0; col < grid->columnCount(); ++col) {
      const QTableWidgetItem* item = grid->item(row, col);
      cells << (item ? item->text() : QString());
    }
    rows.push_back(std::move(cells));
  }
  const QString caption = grid->parentWidget() ? grid->parentWidget()->objectName() : QString();
  DialogProvider()->ShowGridTotal(ComputeGridTotals(caption, headers, rows, settings::Regional()));
}

void TFormHelper::AttachPictureMenu(QLabel* picture) {
  if (!picture) return;
  picture->setContextMenuPolicy(Qt::CustomContextMenu);
  // No mark guards this connection, unlike the one for grids, so a picture is to be attached once.
  connect(picture, &QWidget::customContextMenuRequested, this, [this, picture](const QPoint& at) {
    menuPicture_ = picture;
    pictureMenu_->popup(picture->mapToGlobal(at));
  });
}

void TFormHelper::MenuItemSaveClick(QLabel* picture) {
  if (!picture) return;
  const QPixmap pixmap = picture->pixmap();
  if (pixmap.isNull()) return;
  const QString path =
      DialogProvider()->SaveFileName(picture->objectName() + QStringLiteral(".jpg"));
  if (path.isEmpty()) return;
  // The suffix of the chosen path picks the format: "photo.png" is written as PNG, while "photo"
  // has no suffix and is written as JPG.
  const QByteArray format = QFileInfo(path).suffix().toLatin1();
  pixmap.save(path, format.isEmpty() ? "JPG" : format.constData());
}

bool TFormHelper::ShowZR(QWidget* window) {
  if (!window) return true;
  window->raise();
  window->show();
  window->activateWindow();
  window->raise();
  return true;
}

bool TFormHelper::ShowModalZR(QDialog* window) {
  if (!window) return true;
  window->raise();
  // Blocks the caller in a nested event loop until the dialog closes.
  window->exec();
  return true;
}

// The first two arguments are ignored; the alert type alone picks the sound, and a type without
// one ends the call.
void TFormHelper::DoSystemAlert(int, int, int AlertType) {
  const auto sound = AlertSoundFor(AlertType);
  if (!sound) return;
  const std::shared_ptr<ISoundPlayer> player = SoundPlayer();
  player->Stop();
  player->Play(QDir(QCoreApplication::applicationDirPath()).filePath(sound->File));
  // activeWindow() is null while no window of the application is active. Only then is the main
  // window, found by its title, made to ask for attention for 1000 ms.
  if (!sound->FlashMainWindow || QApplication::activeWindow()) return;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->windowTitle() == QLatin1String("zandorel")) {
      QApplication::alert(widget, 1000);
      break;
    }
}

void TFormHelper::SetChatOpener(std::shared_ptr<IChatOpener> messenger) {
  messenger_ = std::move(messenger);
}

void TFormHelper::ZRSendMessage(qint64 ContactUserID, const QString& ContactName, bool CreateOnly,
                                int CallMode) {
  if (!messenger_) return;
  QWidget* chat = messenger_->CreateChatWindow();
  if (!chat) return;
  // Listed before the opener uses it, so FreeChatWindows still finds the window if that call
  // throws.
  chatWindows_.append(chat);
  messenger_->ZRSendMessageDirect(chat, ContactUserID, ContactName, CreateOnly, CallMode, 0);
}

void TFormHelper::FreeChatWindows() {
  for (const QPointer<QWidget>& chat : chatWindows_)
    if (chat) {
      chat->close();
      // The pointer is read again after close(), so a window that was destroyed while closing
      // gives a harmless delete of null.
      delete chat.data();
    }
  chatWindows_.clear();
}

}  // namespace zr::core::windows
