// The program's text for the window system (titles, menus, message boxes, dialogs, file names):
// its bytes are UTF-8, as the user's file names are; bytes that are not UTF-8 are read as
// Latin-1, so that nothing is lost. Text drawn on a surface keeps its own 8-bit reading (gdi.cpp).
#pragma once

#include <QByteArray>
#include <QString>
#include <QByteArrayView>

#include "platform/cstring.h"
#include "platform/translate.h"

inline QString TextFromBytes(const char* text) {
  const QByteArrayView bytes(text != nullptr ? text : "");
  return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}
// One of the program's texts in the user's language, as AfxTranslate looks it up, for a widget.
inline QString TranslatedText(const char* lpszContext, const char* lpszText) {
  return TextFromBytes(AfxTranslate(lpszContext, lpszText));
}
inline QByteArray BytesFromText(const QString& text) { return text.toUtf8(); }
inline CString CStringFromText(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return CString(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
