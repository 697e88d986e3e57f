#pragma once
// Readable comparisons of optional field texts: "(none)" stands for "no text, the field stays".

#include <QString>

#include <optional>

inline QString orNone(const std::optional<QString> &text) { return text ? *text : QStringLiteral("(none)"); }
