#pragma once
// Grapheme clusters of a QString (see Graphemes.h): the cluster start at or before K, and the
// end of the cluster that starts at I.

#include <QString>

namespace decor::platform {

qsizetype GraphemeStart(const QString& S, qsizetype K);
qsizetype GraphemeEnd(const QString& S, qsizetype I);

}  // namespace decor::platform
