// The framework's text object: a growable string of 8-bit characters.
#pragma once

#include <string>
#include <string_view>

class CString {
 public:
  CString() = default;
  CString(const char* text) : m_text(text != nullptr ? text : "") {}  // NOLINT: as the framework converts
  CString(std::string_view text) : m_text(text) {}                      // NOLINT

  CString& operator=(const char* text) {
    m_text = text != nullptr ? text : "";
    return *this;
  }
  CString& operator+=(const CString& more) {
    m_text += more.m_text;
    return *this;
  }
  CString& operator+=(const char* more) {
    if (more != nullptr) m_text += more;
    return *this;
  }
  friend CString operator+(CString left, const CString& right) { return left += right; }
  friend bool operator==(const CString& a, const CString& b) = default;

  int GetLength() const { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }
  operator const char*() const { return m_text.c_str(); }  // NOLINT: as the framework converts
  const std::string& str() const { return m_text; }

 private:
  std::string m_text;
};

// Substring nIndex of a text whose parts are separated by chSep; empty past the last part.
inline CString AfxExtractSubString(const CString& full, int nIndex, char chSep = '\n') {
  std::string_view rest = full.str();
  for (; nIndex > 0; --nIndex) {
    const std::size_t separator = rest.find(chSep);
    if (separator == std::string_view::npos) return CString();
    rest.remove_prefix(separator + 1);
  }
  return CString(rest.substr(0, rest.find(chSep)));
}
