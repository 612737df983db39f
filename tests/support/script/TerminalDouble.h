// A terminal on the fake runtime layer: it answers each pending input the moment it is registered,
// with the given answers in order, and keeps every screen it was asked and each input's time-out.
#pragma once

#include <QList>
#include <QStringList>
#include <ostream>

#include "tests/support/script/FakeRuntime.h"

namespace zr::builtins::test {

class TerminalDouble {
 public:
  // Delivered: the screens sent as a run's first prompt, which the input record does not carry.
  TerminalDouble(interp::test::FakeRuntimeLayer& layer, const QStringList& delivered)
      : layer_(layer), delivered_(delivered) {
    layer_.onInputAdded = [this](interp::TInputRecord& r) { Asked(r); };
  }
  ~TerminalDouble() { layer_.onInputAdded = {}; }
  TerminalDouble(const TerminalDouble&) = delete;
  TerminalDouble& operator=(const TerminalDouble&) = delete;

  // The answers of the next inputs; once they run out the inputs time out.
  void Answer(const QStringList& answers) {
    answers_ = answers;
    screens.clear();
    timeOuts.clear();
  }

  QStringList screens;  // one per input, in order
  QList<int> timeOuts;  // the time-out each input waits, in seconds

 private:
  void Asked(interp::TInputRecord& r) {
    const QString request = r.InputRequest;
    screens.append(request.isEmpty() && !delivered_.isEmpty() ? delivered_.last() : request);
    timeOuts.append(r.TimeOut);
    if (!answers_.isEmpty()) r.InputReceived = answers_.takeFirst();
  }

  interp::test::FakeRuntimeLayer& layer_;
  const QStringList& delivered_;
  QStringList answers_;
};

inline const QString kGuiSeparator = QStringLiteral("**1ZREOLZR1**");

// Column Index (2 Text … 12 Others) of a graphic screen, one value per item.
inline QStringList ScreenColumn(const QString& screen, int index) {
  QStringList values = screen.split(kGuiSeparator).value(index).split(u'`');
  values.removeLast();
  return values;
}

// One item of a graphic screen: its kind code, raw text and text.
struct ScreenItem {
  QString kind, raw, text;
  bool operator==(const ScreenItem&) const = default;
};

inline void PrintTo(const ScreenItem& item, std::ostream* os) {
  *os << '{' << item.kind.toStdString() << " | " << item.raw.toStdString() << " | "
      << item.text.toStdString() << '}';
}

// The items of a graphic screen in order.
inline QList<ScreenItem> ScreenItems(const QString& screen) {
  const QStringList texts = ScreenColumn(screen, 2), raws = ScreenColumn(screen, 3),
                    kinds = ScreenColumn(screen, 6);
  QList<ScreenItem> items;
  for (int i = 0; i < kinds.size(); ++i) items.append({kinds[i], raws.value(i), texts.value(i)});
  return items;
}

// "Unexpected error in function NAME. [Text]", as the frame's end words a failure.
inline QString Wrapped(const char* name, const QString& text) {
  return QStringLiteral("Unexpected error in function ") + QLatin1StringView(name) +
         QStringLiteral(". [") + text + u']';
}

}  // namespace zr::builtins::test
