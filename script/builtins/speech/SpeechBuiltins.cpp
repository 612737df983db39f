// TTS_VOICES lists the installed voices; TTS_SPEACK speaks with one of them, to the sound output
// or into a WAV file inside the folders open to scripts, waiting or on the speech thread.
#include "script/builtins/speech/SpeechBuiltins.h"

#include "platform/speech/Speech.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/HostGuards.h"
#include "script/runtime/service/host/ThreadedTTS.h"

namespace zr::builtins {
namespace {

// Descriptions as the speech library gives them, not escaped.
void TtsVoices(TBuiltinCall& c) {
  // Collects one JSON object for each voice and joins them inside brackets: voices A and B give
  // [{"Voice":"A"},{"Voice":"B"}], and no voice gives [].
  QStringList elements;
  for (const QString& voice : speech::VoiceNames())
    elements << QStringLiteral("{\"Voice\":\"") + voice + QStringLiteral("\"}");
  SetString(c, u'[' + elements.join(u',') + u']');
}

// A whole number from Low to High, else nothing.
std::optional<int> InRange(const QString& text, int low, int high) {
  qint32 value = 0;
  // Both bounds are accepted: for 0 to 100, "100" passes while "101" and a text that is no integer
  // give nothing.
  if (!TryArgToInt32(text, value) || value < low || value > high) return std::nullopt;
  return value;
}

// Builds the refusal for a number out of range, quoting the script's own text: a Volume of 150
// ends in: Value MUST be between "0 and 100".
QString RangeText(const TBuiltinCall& c, const char* what, const QString& value,
                  const char* range) {
  return QStringLiteral("Invalid ") + QLatin1StringView(what) + QStringLiteral(" value \"") +
         value + QStringLiteral("\" in function ") + c.Name +
         QStringLiteral(". Value MUST be between \"") + QLatin1StringView(range) + u'"';
}

// Returns false whatever happens, so a check can fail the call and leave Checked in one statement.
bool Refused(TBuiltinCall& c, const QString& text) {
  ErrorsFailure(c, text);
  return false;
}

// The checks in their order; false after failing the call with the first that fails.
bool Checked(TBuiltinCall& c, speech::TSpeechRequest& request) {
  if (c.Text(0).isEmpty())
    return Refused(c, QStringLiteral("Invalid ReadText in function ") + c.Name);
  if (c.Text(1).isEmpty()) return Refused(c, QStringLiteral("Invalid Voice in function ") + c.Name);
  // The name is looked up in the same list that TTS_VOICES prints, so a script can pass on a name
  // it read there.
  if (!speech::VoiceNames().contains(c.Text(1)))
    return Refused(c, QStringLiteral("Voice \"") + c.Text(1) +
                          QStringLiteral("\" not found in function ") + c.Name);
  // The assignment inside the condition stores the parsed number and tests whether there is one,
  // not whether it is zero, so a volume of 0 passes. An empty argument skips the check and leaves
  // the field unset.
  if (!c.Text(2).isEmpty() && !(request.Volume = InRange(c.Text(2), 0, 100)))
    return Refused(c, RangeText(c, "Volume", c.Text(2), "0 and 100"));
  if (!c.Text(3).isEmpty() && !(request.Rate = InRange(c.Text(3), -10, 10)))
    return Refused(c, RangeText(c, "Rate", c.Text(3), "-10 and 10"));
  // This value is checked but not stored in the request; TtsSpeack reads the argument's text again
  // to choose between waiting and the thread.
  if (!c.Text(4).isEmpty() && !InRange(c.Text(4), 0, 1))
    return Refused(c, RangeText(c, "blocking", c.Text(4), "0 or 1"));
  return true;
}

// Volume and rate start unset and are filled by Checked, which must pass before the path is
// resolved or a sound is made.
void TtsSpeack(TBuiltinCall& c) {
  speech::TSpeechRequest request{c.Text(0), c.Text(1), std::nullopt, std::nullopt, {}};
  if (!Checked(c, request)) return;
  // The sixth argument is optional. Left out or empty, it keeps FileName empty, and the failure
  // message below depends on that.
  if (c.Count() >= 6 && !c.Text(5).isEmpty()) request.FileName = ScriptPath(c.Text(5));
  // The text "0" hands the work to the speech thread; "1" or an empty argument speaks here and
  // waits. The thread gets volume and rate as the script's texts, and its outcome is not looked
  // at, so the answer "1" then means handed over, not spoken.
  if (c.Text(4) == u"0") {
    runtime::TZRThreadedTTS::Create(request.Text, request.Voice, c.Text(2), c.Text(3), c.Text(4),
                                    request.FileName);
  } else if (!speech::Speak(request)) {
    throw interp::EZRException(request.FileName.isEmpty()
                                   ? QStringLiteral("Speech failed")
                                   : QStringLiteral("Cannot write \"") + c.Text(5) + u'"');
  }
  SetString(c, QStringLiteral("1"));
}

std::vector<TBuiltinRow> SpeechRows() {
  TBuiltinRow voices =
      UntypedRow({"TTS_VOICES"}, TCountRule::None, 0, {}, TExceptionForm::ZeroComma, &TtsVoices);
  voices.CountMessage = {{}, QStringLiteral(" has no parameters")};
  return {voices, UntypedRow({"TTS_SPEACK"}, TCountRule::AtLeast, 5,
                             "(ReadText, Voice, Volume, Rate, Blocking, FileName : String)]",
                             TExceptionForm::ZeroComma, &TtsSpeack)};
}

}  // namespace

void RegisterSpeechBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, SpeechRows());
}

}  // namespace zr::builtins
