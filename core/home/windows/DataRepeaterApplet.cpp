// Tile clicks: the panel, picture and name open; the buttons edit or try.
#include "core/home/windows/DataRepeaterApplet.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include "core/login/Login.h"
#include "core/windows/OnClick.h"
#include "ui_DataRepeaterApplet.h"

namespace zr::core::home {
namespace {

// The picture a tile shows until its icon arrives (the default rectangle).
QPixmap DefaultPicture(const QString& name) {
  QPixmap picture(96, 96);
  // A new pixmap has undefined content; filling it first keeps the corners outside the rounded
  // shape transparent.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(0, 0, 96, 96);
  fill.setColorAt(0, QColor(0x2e, 0x86, 0xc1));
  fill.setColorAt(1, QColor(0x1f, 0x4e, 0x79));
  painter.setBrush(fill);
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(QRectF(0, 0, 96, 96), 14, 14);
  // The pen was switched off to draw the shape without an outline; text needs one again or it
  // would not appear.
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setPixelSize(44);
  font.setBold(true);
  painter.setFont(font);
  // A tile named "Market" shows "M", and an empty name shows "+".
  painter.drawText(QRectF(0, 0, 96, 96), Qt::AlignCenter, name.isEmpty() ? "+" : name.left(1));
  return picture;
}

}  // namespace

TDataRepeaterApplet::TDataRepeaterApplet(TAppletActions actions, bool CreateApplet, QWidget* parent)
    : QFrame(parent),
      ui_(std::make_unique<Ui::DataRepeaterApplet>()),
      actions_(std::move(actions)) {
  ui_->setupUi(this);
  // The image machinery tells pictures apart by name.
  ui_->Image->setObjectName(QStringLiteral("Image") + Login().CreateGuid());
  // The edit button's hidden state also marks the create tile for SetDefaultPicture, so it has to
  // be set before that call.
  ui_->ImageAppletEdit->setVisible(!CreateApplet);
  ui_->ImageAppletUssd->setVisible(!CreateApplet);
  if (CreateApplet) {
    ui_->TextName->setText(QStringLiteral("Create Applet"));
    SetDefaultPicture();
  }
  connect(ui_->ImageAppletEdit, &QToolButton::clicked, this, &TDataRepeaterApplet::AppletEdit);
  connect(ui_->ImageAppletUssd, &QToolButton::clicked, this, &TDataRepeaterApplet::AppletSimulate);
  // The tile is one stop: its picture and name pass their clicks to it.
  windows::OnClick(this, [this] { AppletOpen(); });
}

TDataRepeaterApplet::~TDataRepeaterApplet() = default;

// The picture comes last because its letter is taken from the name just set.
void TDataRepeaterApplet::SetApplet(qint64 NEng, const QString& Name, const QString& TerminalLink) {
  NEng_ = NEng;
  TerminalLink_ = TerminalLink;
  ui_->TextName->setText(Name);
  SetDefaultPicture();
}

void TDataRepeaterApplet::SetDefaultPicture() {
  // isHidden reports an explicit hide, while isVisible would also be false for a normal tile not
  // yet on screen. The create tile passes an empty name and so gets "+" instead of "C".
  ui_->Image->setPixmap(DefaultPicture(ui_->ImageAppletEdit->isHidden() ? QString() : Name()));
}

QString TDataRepeaterApplet::Name() const {
  return ui_->TextName->text();
}

QLabel* TDataRepeaterApplet::Image() const {
  return ui_->Image;
}

void TDataRepeaterApplet::AppletOpen() {
  // Without a SetApplet call, as on a fresh create tile, NEng_ is 0 and Open receives 0. An unset
  // action makes the click do nothing.
  if (actions_.Open) actions_.Open(NEng_);
}

void TDataRepeaterApplet::AppletEdit() {
  if (actions_.Edit) actions_.Edit(NEng_);
}

void TDataRepeaterApplet::AppletSimulate() {
  // Unlike the other two actions, this one gets the terminal link and not NEng_.
  if (actions_.Simulate) actions_.Simulate(TerminalLink_);
}

}  // namespace zr::core::home
