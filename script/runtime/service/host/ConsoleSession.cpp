// Starts the console, drops its banner and collects what it prints.
#include "script/runtime/service/host/ConsoleSession.h"

#include <QCoreApplication>
#include <QThread>

namespace zr::runtime {
namespace {

constexpr int kBannerRounds = 101;
constexpr int kRoundMs = 10;

}  // namespace

TCommandLine::TCommandLine() {
  CommandPromptZRS = std::make_unique<process::TCommandPrompt>();
  CommandPromptZRS->FOnReadCommandPrompt = [this](const QString& text) {
    CommandPromptReadCommandPrompt(text);
  };
  CommandPromptZRS->FOnWriteCommandPrompt = [this](const QString& text) {
    CommandPromptWriteCommandPrompt(text);
  };
  CommandPromptZRS->Start();
  // The events handled here are this thread's own: the prompt's reader lives on it.
  for (int round = 0; round < kBannerRounds; ++round) {
    QThread::msleep(kRoundMs);
    QCoreApplication::processEvents();
  }
  RequestsCounter = 0;
  ResponsesCounter = 0;
  Requests.clear();
  Responses.clear();
}

TCommandLine::~TCommandLine() {
  CommandPromptZRS->Stop();
  RequestsCounter = 0;
  ResponsesCounter = 0;
}

void TCommandLine::CommandPromptReadCommandPrompt(const QString& OutPut) {
  ++ResponsesCounter;
  Responses.append(OutPut);
}

void TCommandLine::CommandPromptWriteCommandPrompt(const QString& OutPut) {
  ++RequestsCounter;
  Requests.append(OutPut);
}

}  // namespace zr::runtime
