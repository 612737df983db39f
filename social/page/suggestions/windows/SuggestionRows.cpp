// The suggestion rows and cards with their actions.
#include "social/page/suggestions/windows/SuggestionRows.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "core/home/windows/HomePictures.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/threads/SocialRecordsThread.h"
#include "core/windows/logic/DialogProvider.h"
#include "social/page/PageCodes.h"
#include "social/page/SocialPageRequests.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/panels/windows/SidePanels.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/PageClicks.h"
#include "ui_AccountSocialForm.h"
#include "ui_SuggestionRow.h"

namespace zr::social::page::suggestions {
namespace {

constexpr int kUserPicture = 2;
constexpr int kNoPlaceholder = -1;
constexpr int kMembersTagsType = 2;  // users
constexpr int kMostMembers = 5;
constexpr int kMemberWidth = 22;

const QString kRequestText =
    QStringLiteral("Please, accept my relationship request.\r\nYours Sincerely.");

// A failed exchange brings the row back; a refusal shows its text and
// leaves the row hidden.
void JoinGroup(TAccountSocialForm& form, QWidget* row, qint64 group) {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  TLoadArgs args;
  args.INGroupID = group;
  args.UserIDRoot = id.UserIDRoot;
  args.AccountID = id.AccountID;
  row->hide();
  QPointer<QWidget> guarded(row);
  core::StartRequestTask(
      &form, [args](core::TServerObject& server) { return RequestGroupMemberJoin(server, args); },
      [guarded](TAccountSocialForm&, const core::RequestResult& result) {
        if (!result) {
          if (guarded) guarded->show();
          return;
        }
        if ((*result).Text(0) == QStringLiteral("OK")) return;
        if (auto dialogs = core::windows::DialogProvider())
          dialogs->ShowMessage((*result).Text(1), QStringLiteral("Alert"), 24, 0, -1);
      });
}

// A click on a row opens what it suggests: its picture and texts pass their
// clicks to it, so the row is one stop.
void OpensOnClick(QFrame* row, const TFormLookup& form,
                  std::function<void(TAccountSocialForm&)> open) {
  OnPageClick(row, [form, open = std::move(open)] {
    if (TAccountSocialForm* page = form ? form() : nullptr) open(*page);
  });
}

std::function<void(TAccountSocialForm&)> PageOpening(qint64 account) {
  return [account](TAccountSocialForm& page) {
    core::neighbours::TSocialPageTarget target;
    target.AccountID = account;
    page.LoadSocialPage(target);
  };
}

// The group's feed on the page, under its header, with the composer
// publishing into it.
std::function<void(TAccountSocialForm&)> GroupOpening(qint64 group, const QString& name) {
  return [group, name](TAccountSocialForm& page) {
    page.ActivityID = 0;
    page.Form().PanelActivity->show();
    page.Panels().OpenGroup(group, name);
  };
}

void AskPicture(const TFormLookup& form, QLabel* label, const core::home::TPictureAsk& ask) {
  TAccountSocialForm* page = form ? form() : nullptr;
  if (page && page->Pictures()) page->Pictures()(label, ask);
}

// The members' pictures under the row's texts; the strip lives as long as
// the row.
class TMemberPictures final : public QObject {
 public:
  TMemberPictures(QFrame* row, QWidget* panel, const QString& members) : QObject(row) {
    const auto& rows = PageNeighbours().Rows;
    if (rows && !members.isEmpty() && members != u"0")
      strip_ = rows->ImagesTags(panel, kMembersTagsType, 0, members, kMostMembers,
                                TDivAlign::Client, 1, QString(), kMemberWidth);
    if (!strip_) {
      panel->hide();
      return;
    }
    strip_->BuildTagsImages();
    auto* strip = qobject_cast<QWidget*>(strip_->PanelZRTags());
    if (!strip) return;
    // No caption here: the pictures start where it would have stood.
    if (auto* caption = strip->findChild<QLabel*>(QStringLiteral("TextZRTagsComment"))) {
      caption->hide();
      strip->move(strip->x() - caption->geometry().right() - 1, strip->y());
    }
    panel->setMinimumHeight(strip->height());
  }

 private:
  std::unique_ptr<IDataRepeaterImagesTags> strip_;
};

// The fan request's report hides the row; a failed one offers the button again.
void SubscribeToPage(QFrame* row, QPushButton* button, qint64 page) {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  button->setText(QStringLiteral("..."));
  button->hide();
  core::TSocialRecords record(core::Login());
  record.SocialAction = kSubscribeAction;
  record.ItemAccountID = page;
  record.UserID = id.UserID;
  record.UserLogin = id.UserLogin;
  record.AlertID = kCodeRowSubscribed;
  record.ImageType = kSubscribeImageType;
  record.NBImages = 0;
  core::LoadSocialRecordsThreaded(core::Login(), std::move(record), row,
                                  [row, button](const core::TSocialRecords&, bool completed) {
                                    if (completed) return row->hide();
                                    button->setText(QStringLiteral("Subscribe"));
                                    button->show();
                                  });
}

QFrame* NewRow(QWidget* parent, Ui::SuggestionRow& ui) {
  auto* row = new QFrame(parent);
  ui.setupUi(row);
  return row;
}

}  // namespace

QFrame* NewPersonRow(QWidget* parent, const TPersonSuggestion& p, const TFormLookup& form,
                     TSuggestionShape shape) {
  Ui::SuggestionRow ui;
  QFrame* row = NewRow(parent, ui);
  OpensOnClick(row, form, PageOpening(p.ContactAccountID));
  ui.LabelName->setText(p.Name);
  ui.LabelInfos->setText(p.InCommon);
  ui.LabelCounts->hide();
  ui.PanelMembers->hide();
  ui.BAction->setText(QStringLiteral("Add"));
  // The gender picks the placeholder while the person has no picture.
  core::home::TPictureAsk picture;
  picture.ItemID = p.ContactUserID;
  picture.ItemType = kUserPicture;
  picture.ThumbNumber = shape == TSuggestionShape::Card ? 2 : 1;
  picture.ImageID = p.UserProfileImageID;
  picture.Placeholder = p.UserGender;
  AskPicture(form, ui.ImageLeft, picture);
  QPointer<QFrame> guarded(row);
  QObject::connect(ui.BAction, &QPushButton::clicked, row, [guarded, p] {
    // The row's own account type is never filled, so only the viewer's counts.
    const core::TSessionIdentity id = core::Login().Identity.Get();
    if (id.AccountType != 0) return;
    const auto& relations = PageNeighbours().Relations;
    if (!relations) return;
    const int answer = relations->LoadRequest(0, id.UserID, p.ContactUserID, p.ContactAccountID,
                                              kRequestText, false);
    if (answer == 1 && guarded) guarded->hide();
  });
  return row;
}

QFrame* NewCircleRow(QWidget* parent, const TCircleSuggestion& c, TSuggestionKind kind,
                     const TFormLookup& form) {
  const bool groups = kind == TSuggestionKind::Groups;
  Ui::SuggestionRow ui;
  QFrame* row = NewRow(parent, ui);
  ui.LabelName->setText(c.Name);
  ui.LabelInfos->setText(c.Description);
  ui.LabelInfos->setVisible(groups);
  ui.LabelCounts->setText(c.MemberCount + u'\n' + c.ActionCount);
  ui.BAction->setText(groups ? QStringLiteral("Join") : QStringLiteral("Subscribe"));
  ui.PanelMembers->setObjectName(groups ? QStringLiteral("PanelGSMember")
                                        : QStringLiteral("PanelPSMember"));
  ui.LabelName->setObjectName(groups ? QStringLiteral("TextGSName") : QStringLiteral("TextPSName"));
  new TMemberPictures(row, ui.PanelMembers, c.MembersList);
  if (!groups) {
    // The page's own picture, by the user who holds it.
    ui.ImageLeft->setObjectName(QStringLiteral("ImagePSPhoto"));
    AskPicture(form, ui.ImageLeft, {c.UserID, kUserPicture, 2, -1, true, false, kNoPlaceholder});
    OpensOnClick(row, form, PageOpening(c.ID));
    QObject::connect(
        ui.BAction, &QPushButton::clicked, row,
        [row, button = ui.BAction, page = c.ID] { SubscribeToPage(row, button, page); });
    return row;
  }
  // A group has no picture of its own: its members' show.
  ui.ImageLeft->hide();
  OpensOnClick(row, form, GroupOpening(c.ID, c.Name));
  QPointer<QFrame> guarded(row);
  QObject::connect(ui.BAction, &QPushButton::clicked, row, [form, guarded, group = c.ID] {
    TAccountSocialForm* page = form ? form() : nullptr;
    if (page && guarded) JoinGroup(*page, guarded, group);
  });
  return row;
}

}  // namespace zr::social::page::suggestions
