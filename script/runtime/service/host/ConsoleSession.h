// The console session of one interpreter: its prompt and the lines written and read.
#pragma once

#include <QStringList>
#include <memory>

#include "platform/process/CommandPrompt.h"
#include "script/interpreter/RuntimeServices.h"

namespace zr::runtime {

class TCommandLine final : public interp::ICommandLine {
 public:
  // Starts the console and lets its banner pass (about one second); the lists start empty.
  TCommandLine();
  ~TCommandLine() override;

  void WriteLine(const QString& Text) override { CommandPromptZRS->cmdWriteln(Text); }
  QStringList OutputChunks() const override { return Responses; }

  void CommandPromptReadCommandPrompt(const QString& OutPut);
  void CommandPromptWriteCommandPrompt(const QString& OutPut);

  std::unique_ptr<process::TCommandPrompt> CommandPromptZRS;
  int RequestsCounter = 0;
  int ResponsesCounter = 0;
  QStringList Requests;
  QStringList Responses;
};

}  // namespace zr::runtime
