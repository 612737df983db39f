// Rows are built from their forms and filled from the row descriptions;
// every handler swallows its failures, as a broken row must not end the
// terminal.
#include "apps/terminal/windows/UssdRows.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "apps/terminal/windows/PhoneUSSD.h"
#include "core/windows/OnClick.h"
#include "platform/clock/Clock.h"
#include "ui_NavigateItem.h"
#include "ui_PhoneUSSD.h"
#include "ui_SearchItem.h"
#include "ui_SocialBar.h"
#include "ui_UssdRow.h"

namespace zr::apps::terminal {

using core::windows::OnClick;
namespace {

// Builds the widgets of a terminal screen's rows and passes their clicks to the terminal form as
// start codes or replies. One row class covers display, input, social and activity rows; the
// constructor used decides which, and only display and input rows get ui_. Widgets are held
// through a QPointer because a container may delete them first; otherwise they are deleted in the
// row's destructor. Activity rows and search results are made empty and filled later by
// ShowActivity and Show.
constexpr int kHalfWindow = 185;

// A return inside the wrapped lambda ends only the lambda, not the calling method. The wrapper
// matters most in destructors, where an escaping exception would end the program.
template <class F>
void Swallow(F&& action) {
  try {
    action();
  } catch (...) {
  }
}

// The selectors go by object name, so one sheet on a container styles the parts of the rows in it.
// HexArgb writes alpha first, as Qt style sheets read it: kRowFill becomes #ffeaeff1.
QString LayerStyle(const QColor& fill, const QColor& stroke, const QColor& text) {
  return QStringLiteral(
             "QFrame#Layer { background: %1; border: 1px solid %2; }"
             " QLabel#TextItem { color: %3; font-weight: bold; }"
             " QFrame#LayerSelection { background: #0DC0EF; border-radius: 4px; border: none; }"
             " QLabel#TextSelection { color: #FFFAFA; font-weight: bold; }")
      .arg(fill.name(QColor::HexArgb), stroke.name(QColor::HexArgb), text.name(QColor::HexArgb));
}

const QColor kRowStroke(0xDC, 0xDC, 0xDC);
const QColor kRowFill(0xEA, 0xEF, 0xF1);
const QColor kRowText(0x2F, 0x4F, 0x4F);

void SetAlign(QWidget* control, Qt::Alignment align) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setAlignment(align);
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) spin->setAlignment(align);
}

}  // namespace

QString DefaultRowStyle() {
  return LayerStyle(kRowFill, kRowStroke, kRowText);
}

// --- TDataRepeaterSocial ---

TDataRepeaterSocial::TDataRepeaterSocial(TPhoneUSSD& ParentForm, QWidget* Parent,
                                         const TSocialRow& row)
    : form_(ParentForm), ui_(std::make_unique<Ui::UssdSocialBar>()) {
  auto* layer = new QFrame(Parent);
  ui_->setupUi(layer);
  layer_ = layer;
  connect(ui_->RectangleFan, &QToolButton::clicked, this, [this] { form_.DoFan(this); });
  connect(ui_->RectangleShare, &QToolButton::clicked, this, [this] { form_.ShareClick(this); });
  connect(ui_->RectangleRate, &QToolButton::clicked, this, [this] { form_.RateClick(this); });
  ui_->TextViews->setText(row.Views);
  ShowFans(row.Fans);
  if (row.Shares) {
    ui_->RectangleShare->show();
    ui_->TextShares->show();
    ShowShares(*row.Shares);
  }
  if (row.Rates) {
    ui_->RectangleRate->show();
    ui_->TextRates->show();
    ShowRates(*row.Rates);
  }
  ShowFanState(row.IsFan);
  Ids = {row.UssdUser, row.AccessPointNEng, row.CRMLineID, 0, row.AppID, row.TerminalLink};
}

// The null test covers a container that deleted its children before the row went; a plain pointer
// would then be deleted twice.
TDataRepeaterSocial::~TDataRepeaterSocial() {
  if (!layer_) return;
  layer_->hide();
  delete layer_.data();
}

void TDataRepeaterSocial::ShowFanState(bool isFan) {
  ui_->RectangleFan->setText(isFan ? QStringLiteral("♥ Fan") : QStringLiteral("♡ Fan"));
  ui_->RectangleFan->setProperty(
      "FanPicture", isFan ? QStringLiteral("ImageFanProtoNO") : QStringLiteral("ImageFanProtoYES"));
}

void TDataRepeaterSocial::ShowFans(const QString& count) {
  ui_->TextFans->setText(count);
}

void TDataRepeaterSocial::ShowShares(const QString& count) {
  ui_->TextShares->setText(count);
}

void TDataRepeaterSocial::ShowRates(const QString& value) {
  ui_->TextRates->setText(value);
}

// --- TDataRepeaterUssd ---

void TDataRepeaterUssd::BuildPlainRow(QWidget* Parent) {
  ui_ = std::make_unique<Ui::UssdRow>();
  auto* layer = new QWidget(Parent);
  ui_->setupUi(layer);
  layer_ = layer;
}

TDataRepeaterUssd::TDataRepeaterUssd(TPhoneUSSD& ParentForm, QWidget* Parent,
                                     const TDisplayRow& row, int blinkMs)
    : form_(ParentForm) {
  BuildPlainRow(Parent);
  ui_->TextItem->setText(row.Text);
  ui_->TextItem->setAlignment(row.Align | Qt::AlignTop);
  // The form's own margins are read before any change, as they stand in for each side the row
  // leaves unset: {unset, 4, unset, unset} changes just the top.
  QMargins margins = layer_->layout()->contentsMargins();
  const int defaults[4] = {margins.left(), margins.top(), margins.right(), margins.bottom()};
  const auto part = [&](int i) { return row.Margins[size_t(i)].value_or(defaults[i]); };
  layer_->layout()->setContentsMargins(part(0), part(1), part(2), part(3));
  // A style sheet per row is costly: only rows with colours of their own get one.
  if (row.Stroke || row.Fill || row.TextColor)
    layer_->setStyleSheet(LayerStyle(row.Fill.value_or(kRowFill), row.Stroke.value_or(kRowStroke),
                                     row.TextColor.value_or(kRowText)));
  if (row.Blink) {
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &TDataRepeaterUssd::OnTimer);
    timer_->start(blinkMs);
  }
  ui_->LayerSelection->hide();
  if (row.Selection) {
    SelectionCode = row.Selection->Code;
    ui_->TextSelection->setText(SelectionCode);
    ui_->LayerSelection->show();
    // Its texts and marks pass their clicks up to it: the row is one stop.
    OnClick(ui_->Layer, [this] { Click(); });
    Status = row.Selection->Status.value_or(1);
    Session = row.Selection->Session;
    MultiSelect = row.Selection->MultiSelect;
    // An unset Status compares unequal to 0, so just an explicit 0 hides the mark. The click stays
    // connected and SelectionCode stays set, so the row still answers a click.
    if (row.Selection->Status == 0) ui_->LayerSelection->hide();
  }
  // Opacity 0 keeps the row's height in the layout, where hiding it would close the gap.
  if (row.Spacer) SetOpacity(0);
  if (row.Picture) {
    ui_->RectangleImage->show();
    // A picture puts the left margin at 50 whatever the row asked for; the other sides keep the
    // values worked out above.
    layer_->layout()->setContentsMargins(50, part(1), part(2), part(3));
    ImageLink = row.Picture->Link;
    if (!ImageLink.isEmpty()) OnClick(ui_->RectangleImage, [this] { ImageClick(); });
    form_.LoadPicture(ui_->RectangleImage,
                      {row.Picture->ItemID, row.Picture->ItemType, 1, row.Picture->ImageID, true,
                       false, row.Picture->NoPhoto});
  }
}

TDataRepeaterUssd::TDataRepeaterUssd(TPhoneUSSD& ParentForm, QWidget* Parent, const TInputRow& row)
    : form_(ParentForm) {
  BuildPlainRow(Parent);
  ui_->TextItem->setText(row.Text);
  ui_->LayerSelection->hide();
  // This comes before the settings below because it makes the control; for kinds other than Edit,
  // TextEdit stays null and the text-only settings are skipped.
  ApplyInputKind(row);
  if (row.EditColor && TextEdit)
    TextEdit->setStyleSheet(QStringLiteral("color: %1;").arg(row.EditColor->name(QColor::HexArgb)));
  if (row.TextColor)
    ui_->TextItem->setStyleSheet(
        QStringLiteral("color: %1;").arg(row.TextColor->name(QColor::HexArgb)));
  InputType = true;
  Status = row.Status;
  if (TextEdit) {
    TextEdit->setEchoMode(row.Password ? QLineEdit::Password : QLineEdit::Normal);
    TextEdit->setText(row.Preset);
    // QLineEdit cuts text already longer than a new limit, so a preset of 12345 with MaxLength 3
    // ends as 123. A zero or negative MaxLength keeps Qt's default limit.
    if (row.MaxLength > 0) TextEdit->setMaxLength(row.MaxLength);
  }
  for (QWidget* control : {static_cast<QWidget*>(TextEdit), static_cast<QWidget*>(DateEditText),
                           static_cast<QWidget*>(TimeEditText)})
    if (control) SetAlign(control, row.Align | Qt::AlignVCenter);
  // Hiding the layer also takes the row out of InputValues, so an input with Status 0 cannot block
  // the others by being empty.
  if (Status == 0) layer_->hide();
}

// Makes just the control for the row's kind and leaves the other pointers null, which is how the
// constructor and InputValues tell the kinds apart.
void TDataRepeaterUssd::ApplyInputKind(const TInputRow& row) {
  QWidget* shown = nullptr;
  switch (row.Kind) {
    case TInputKind::Edit:
      shown = TextEdit = new QLineEdit(ui_->Layer);
      TextEdit->setPlaceholderText(row.Text);
      TextEdit->setReadOnly(row.ReadOnly);
      connect(TextEdit, &QLineEdit::returnPressed, this, [this] { form_.SubmitInputs(); });
      break;
    case TInputKind::Choice:
      shown = ComboBoxText = new QComboBox(ui_->Layer);
      ComboBoxText->addItems(row.Choices);
      // An index of -1 leaves nothing chosen; currentText is then empty and InputValues returns
      // false until the user picks an entry.
      ComboBoxText->setCurrentIndex(row.ChoiceIndex);
      break;
    case TInputKind::Date:
      shown = DateEditText = new QDateEdit(clock::Today(), ui_->Layer);
      DateEditText->setCalendarPopup(true);
      DateEditText->setReadOnly(row.ReadOnly);
      break;
    case TInputKind::Time:
      shown = TimeEditText = new QTimeEdit(ui_->Layer);
      if (row.PresetTime) TimeEditText->setTime(*row.PresetTime);
      TimeEditText->setReadOnly(row.ReadOnly);
      break;
  }
  shown->setFixedWidth(kHalfWindow);
  shown->setEnabled(!row.Disabled);
  ui_->Layer->layout()->addWidget(shown);
}

TDataRepeaterUssd::TDataRepeaterUssd(TPhoneUSSD& ParentForm, QWidget* Parent, const TSocialRow& row)
    : SocialStatistics(true),
      form_(ParentForm),
      social_(std::make_unique<TDataRepeaterSocial>(ParentForm, Parent, row)) {
  // The bar owns this widget and deletes it; layer_ points at it too, so that Layer() also works
  // for a social row.
  layer_ = social_->Layer();
}

TDataRepeaterUssd::TDataRepeaterUssd(TPhoneUSSD& ParentForm, QWidget* Parent, qint64 ThisActivityID,
                                     bool commentsOnly, int displayIndex)
    : ShowCommentsOnly(commentsOnly),
      DisplayIndex(displayIndex),
      ActivityID(ThisActivityID),
      form_(ParentForm) {
  // An empty holder stands for the activity until ShowActivity puts the feed item into its layout.
  auto* holder = new QWidget(Parent);
  holder->setObjectName(QStringLiteral("ActivityHolder"));
  new QVBoxLayout(holder);
  holder->layout()->setContentsMargins(0, 0, 0, 0);
  layer_ = holder;
}

TDataRepeaterUssd::~TDataRepeaterUssd() {
  Swallow([this] {
    if (layer_) layer_->hide();
    // The feed item goes before the widget: its own widget sits inside the layer, and members are
    // destroyed only after this body, when the layer would already be gone.
    feedItem_.reset();
    ActivityID = 0;
    if (social_) {
      social_.reset();
      return;
    }
    delete layer_.data();
  });
}

double TDataRepeaterUssd::Opacity() const {
  return opacity_ ? opacity_->opacity() : 1;
}

// The effect is made only for rows that need it: most rows never change.
void TDataRepeaterUssd::SetOpacity(double opacity) {
  if (!opacity_) {
    opacity_ = new QGraphicsOpacityEffect(layer_);
    layer_->setGraphicsEffect(opacity_);
  }
  opacity_->setOpacity(opacity);
}

// From full opacity the first tick goes to 0.5 and the next back to 1, so a whole blink takes two
// timer intervals.
void TDataRepeaterUssd::OnTimer() {
  SetOpacity(Opacity() != 1 ? 1 : 0.5);
}

// A row with nothing to give, such as a display, social or hidden one, returns true and adds no
// value, so it does not stop a submit. On false, values gathered from earlier rows are still in
// the list, so the caller must not use it as complete.
bool TDataRepeaterUssd::InputValues(QStringList& values) const {
  if (!ui_ || layer_->isHidden()) return true;
  // The value comes as a lambda so that it is read only after the control is known to exist; an
  // input row leaves three of the four pointers null.
  const auto take = [&](QWidget* control, const auto& value) {
    if (!control || control->isHidden()) return true;
    const QString text = value();
    if (text.isEmpty()) return false;
    values << text;
    return true;
  };
  return take(TextEdit, [this] { return TextEdit->text(); }) &&
         take(ComboBoxText, [this] { return ComboBoxText->currentText(); }) &&
         take(DateEditText, [this] { return DateEditText->text(); }) &&
         take(TimeEditText, [this] { return TimeEditText->text(); });
}

void TDataRepeaterUssd::ShowActivity(const neighbours::TActivityColumns& columns,
                                     neighbours::IActivityFeed& feed) {
  // The container may have deleted the holder before the columns arrived.
  if (!layer_) return;
  feedItem_ = feed.CreateItem(layer_, true, true, ShowCommentsOnly);
  feed.DisPlayActivitiesSingle(*feedItem_, columns);
  feedItem_->NotForSocialActivity = true;
  feedItem_->PositionInitial = layer_->pos() + QPoint(0, 11);
  if (ShowCommentsOnly) {
    feedItem_->MarginLeftInitial = 22;
    feedItem_->MarginRightInitial = 22;
    feedItem_->MarginTopInitial = 2;
    feedItem_->ForTerminalComments = true;
  } else {
    feedItem_->MarginLeftInitial = 55;
    feedItem_->MarginRightInitial = 11;
    feedItem_->MarginTopInitial = 8;
  }
  feedItem_->MarginBottomInitial = 22;
  feedItem_->ApplyPlacement();
  if (QWidget* item = feedItem_->Layer()) layer_->layout()->addWidget(item);
}

// An empty code makes the click do nothing. Session 1 sends the code to StartWith as both
// arguments; other values send it to ReplyWith with the row's text, or with the code again where
// the row has no form.
void TDataRepeaterUssd::Click() {
  Swallow([this] {
    if (SelectionCode.isEmpty()) return;
    const QString hint = ui_ ? ui_->TextItem->text() : SelectionCode;
    if (Session == 1)
      form_.StartWith(SelectionCode, SelectionCode);
    else
      form_.ReplyWith(SelectionCode, hint);
  });
}

void TDataRepeaterUssd::ImageClick() {
  Swallow([this] {
    if (!ImageLink.isEmpty()) form_.StartWith(ImageLink, ImageLink);
  });
}

// --- TDataRepeaterNavigateItem ---

TDataRepeaterNavigateItem::TDataRepeaterNavigateItem(TPhoneUSSD& ParentForm, QWidget* Parent,
                                                     const TBreadcrumb& crumb)
    : LinkName(crumb.LinkName),
      LinkType(crumb.LinkType),
      LinkAdress(crumb.LinkAdress),
      form_(ParentForm),
      ui_(std::make_unique<Ui::UssdNavigateItem>()) {
  auto* layer = new QFrame(Parent);
  ui_->setupUi(layer);
  layer_ = layer;
  ui_->TextNavigatetem->setText(crumb.LinkName);
  OnClick(layer, [this] { Click(); });
}

TDataRepeaterNavigateItem::~TDataRepeaterNavigateItem() {
  Swallow([this] {
    if (!layer_) return;
    layer_->hide();
    delete layer_.data();
  });
}

void TDataRepeaterNavigateItem::Click() {
  form_.StartWith(LinkAdress, LinkAdress);
}

// --- TDataRepeaterSearchItem ---

TDataRepeaterSearchItem::TDataRepeaterSearchItem(TPhoneUSSD& ParentForm, QWidget* Parent)
    : form_(ParentForm), ui_(std::make_unique<Ui::UssdSearchItem>()) {
  auto* layer = new QFrame(Parent);
  ui_->setupUi(layer);
  layer_ = layer;
  OnClick(layer, [this] { Click(); });
}

TDataRepeaterSearchItem::~TDataRepeaterSearchItem() {
  if (layer_) delete layer_.data();
}

// The row is reused between searches, so result and tag are replaced together with the texts;
// Click reads Result, which must match what is shown.
void TDataRepeaterSearchItem::Show(const TSearchResult& result, int tag) {
  Result = result;
  Tag = tag;
  ui_->TextSearchItem->setText(result.RowText());
  ui_->TextSearchItemFooter->setText(result.SearchStats);
}

void TDataRepeaterSearchItem::Click() {
  bool ok = false;
  // An id that is not a whole number is passed on as 0: "482" gives 482, "A7" gives 0.
  const qint64 item = Result.ItemID.toLongLong(&ok);
  const QString code = Result.StartCode();
  form_.StartWith(code, code, ok ? item : 0);
  form_.Form().EditSearch->clear();
  form_.ShowSearchArea(false);
}

}  // namespace zr::apps::terminal
