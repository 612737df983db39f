// The desktop shell: open a document or a link with the user's chosen program, start a program
// with an argument list. Nothing here goes through a command interpreter.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

namespace zr::shell {

class IShell {
 public:
  virtual ~IShell() = default;
  virtual bool OpenUrl(const QUrl& Url) = 0;
  // Starts Program detached, with Arguments as they are, in Directory.
  virtual bool StartProgram(const QString& Program, const QStringList& Arguments,
                            const QString& Directory) = 0;
};

// The process-wide shell (the desktop's until replaced); nullptr brings the desktop's back.
IShell& CurrentShell();
void SetShell(std::unique_ptr<IShell> Shell);

// A program name found on the search path, or empty.
QString FindProgram(const QString& Name);

// Cuts a parameter text into arguments as a shell would, without any expansion.
QStringList SplitArguments(const QString& Parameters);

}  // namespace zr::shell
