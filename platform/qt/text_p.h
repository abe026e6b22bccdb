// The program's text is in the 8-bit character set its drawing uses; these convert it for Qt.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/cstring.h"

inline QString TextFromBytes(const char* text) { return QString::fromLatin1(text != nullptr ? text : ""); }
inline QByteArray BytesFromText(const QString& text) { return text.toLatin1(); }
inline CString CStringFromText(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return CString(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
