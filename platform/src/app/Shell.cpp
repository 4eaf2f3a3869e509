#include <DecorLabel/platform/app/Shell.h>

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace decor::platform {

namespace {

bool DesktopOpen(const std::string& Target) {
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(Target), QUrl::TolerantMode));
}

TShellOpener& CurrentOpener() {
  static TShellOpener Opener = DesktopOpen;
  return Opener;
}

QString LocalFileUrl(const QString& Path) {
  return QUrl::fromLocalFile(QDir::current().absoluteFilePath(Path)).toString(QUrl::FullyEncoded);
}

// The address handed to the opener: local files become absolute file: addresses, anything
// with a scheme of its own (http:, mailto:, ...) goes as written.
QString Normalise(const QString& File) {
  if (File.startsWith("file:", Qt::CaseInsensitive)) {
    const QString Rest = File.mid(5);
    if (Rest.startsWith("//")) return File;
    return LocalFileUrl(Rest);
  }
  const QUrl Url(File, QUrl::TolerantMode);
  // A one-letter scheme would be a drive letter, not a scheme.
  if (Url.isValid() && Url.scheme().size() > 1) return File;
  return LocalFileUrl(File);
}

}  // namespace

TShellOpener SetShellOpener(TShellOpener Opener) {
  TShellOpener Previous = CurrentOpener();
  CurrentOpener() = Opener ? std::move(Opener) : TShellOpener(DesktopOpen);
  return Previous;
}

bool ShellExecute(THandle, const std::string& Operation, const std::string& File,
                  const std::string&, const std::string&, int) {
  if (Operation != "open" || File.empty()) return false;
  try {
    return CurrentOpener()(Normalise(QString::fromStdString(File)).toStdString());
  } catch (...) {
    // Opening reports nothing to the caller.
    return false;
  }
}

}  // namespace decor::platform
