// The receipt printer's five SDK functions as an interface. The default back-end speaks ESC/POS
// to a device of the [Deployment] map ReceiptPrinterPorts ("NAME=/dev/usb/lp0;...", the port
// name a key) or, with the file flag, to a file inside the folders open to scripts. Texts are
// already in the ANSI code page. Returns: a handle or 1 above 0; -1 unknown name or handle;
// -2 write failure.
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

class QIODevice;

namespace zr::receiptprinter {

inline constexpr auto kReceiptPrinterPortsKey = "ReceiptPrinterPorts";
inline constexpr int kInvalidPara = -1;
inline constexpr int kWriteFail = -2;

class IReceiptPrinterSdk {
 public:
  virtual ~IReceiptPrinterSdk() = default;
  virtual int POS_Port_OpenA(const QByteArray& szName, int iPort, bool bFile,
                             const QByteArray& szFile) = 0;
  virtual int POS_Output_PrintStringA(int Handle, const QByteArray& Text) = 0;
  virtual int POS_Output_PrintFontStringA(int Handle, int Font, int Thick, int Width, int Height,
                                          int UnderLine, const QByteArray& Text) = 0;
  virtual int POS_Control_CashDraw(int Handle, int Drawer, int Time1, int Time2) = 0;
  virtual int POS_Port_Close(int Handle) = 0;
};

// The library's error code as its name; unknown codes are "POS_ES_OTHERERRORS".
QString SPRT_Error_Codes(int Code);

// The ESC/POS bytes of a font print and of a drawer pulse.
QByteArray FontStringBytes(int Font, int Thick, int Width, int Height, int UnderLine,
                           const QByteArray& Text);
QByteArray CashDrawBytes(int Drawer, int Time1, int Time2);

// The default back-end; handles count from 1 and are never reused.
class TEscPosPrinterSdk final : public IReceiptPrinterSdk {
 public:
  TEscPosPrinterSdk();
  ~TEscPosPrinterSdk() override;
  int POS_Port_OpenA(const QByteArray& szName, int iPort, bool bFile,
                     const QByteArray& szFile) override;
  int POS_Output_PrintStringA(int Handle, const QByteArray& Text) override;
  int POS_Output_PrintFontStringA(int Handle, int Font, int Thick, int Width, int Height,
                                  int UnderLine, const QByteArray& Text) override;
  int POS_Control_CashDraw(int Handle, int Drawer, int Time1, int Time2) override;
  int POS_Port_Close(int Handle) override;

 private:
  int Send(int Handle, const QByteArray& Bytes);

  QMutex mutex_;
  int next_ = 1;
  std::map<int, std::unique_ptr<QIODevice>> ports_;
};

// Records each call ("Function(arg|arg...)") and the bytes; answers the scripted code of the
// function, else 1.
class TFakeReceiptPrinterSdk final : public IReceiptPrinterSdk {
 public:
  int POS_Port_OpenA(const QByteArray& szName, int iPort, bool bFile,
                     const QByteArray& szFile) override;
  int POS_Output_PrintStringA(int Handle, const QByteArray& Text) override;
  int POS_Output_PrintFontStringA(int Handle, int Font, int Thick, int Width, int Height,
                                  int UnderLine, const QByteArray& Text) override;
  int POS_Control_CashDraw(int Handle, int Drawer, int Time1, int Time2) override;
  int POS_Port_Close(int Handle) override;

  std::map<QString, int> Codes;  // function name -> return value
  QStringList Calls;
  std::vector<QByteArray> Texts;  // the text argument of each print, in order

 private:
  int Answer(const QString& function, const QStringList& args);
};

std::shared_ptr<IReceiptPrinterSdk> CurrentReceiptPrinterSdk();
// nullptr brings the ESC/POS back-end back.
void SetReceiptPrinterSdk(std::shared_ptr<IReceiptPrinterSdk> Sdk);

}  // namespace zr::receiptprinter
