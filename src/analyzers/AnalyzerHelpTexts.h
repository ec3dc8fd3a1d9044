// The help texts of the phone-number and address analyzers' entry panels (HTML with line
// breaks): what to type in each box and why.
#pragma once

#include <QString>

namespace AnalyzerHelpTexts {

const QString &Phone();
const QString &Address();

} // namespace AnalyzerHelpTexts
