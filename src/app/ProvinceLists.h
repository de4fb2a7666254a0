#pragma once

#include <QStringList>

// The 53 index-aligned province names and codes ("Estación DX" / "DX" first) that the
// configuration page, contest opening and multiplier boards share. A province code is
// what the rules modules exchange.
namespace ProvinceLists {

const QStringList& Names();
const QStringList& Codes();

// The code of a province name, or an empty text when the name is not in the list.
QString CodeOf(const QString& name);

} // namespace ProvinceLists
