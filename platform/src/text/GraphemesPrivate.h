#pragma once
// Grapheme clusters of a QString (see Graphemes.h), its rules read once for any number of
// questions (a line asks for the cluster of each of its accelerator marks); and the line
// breaks of scripts written without blanks.

#include <QString>
#include <QTextBoundaryFinder>

#include <optional>

namespace decor::platform {

class TClusters {
 public:
  explicit TClusters(const QString& S);
  // The start of the cluster that holds code unit K (K itself at the ends of S).
  qsizetype StartAt(qsizetype K);
  // The end of the cluster that starts at code unit I.
  qsizetype EndFrom(qsizetype I);

 private:
  qsizetype FSize;
  QTextBoundaryFinder FFinder;
};

// The breaks of WideScriptBreakAt (Graphemes.h) in one QString, its line-breaking rules read
// once; a text without characters of those scripts reads nothing.
class TWideScriptBreaks {
 public:
  explicit TWideScriptBreaks(const QString& S);
  // Whether a break lies between code units I - 1 and I.
  bool At(qsizetype I) const;

 private:
  const QString& FText;
  mutable std::optional<QTextBoundaryFinder> FFinder;
};

}  // namespace decor::platform
