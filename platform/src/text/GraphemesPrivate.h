#pragma once
// Grapheme clusters of a QString (see Graphemes.h): the cluster start at or before K, and the
// end of the cluster that starts at I; and the line breaks of scripts written without blanks.

#include <QString>
#include <QTextBoundaryFinder>

#include <optional>

namespace decor::platform {

qsizetype GraphemeStart(const QString& S, qsizetype K);
qsizetype GraphemeEnd(const QString& S, qsizetype I);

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
