// Drawing: brushes, fonts and the drawing surface (CDC) shared by the screen, the printer and the
// preview.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/windef.h"

// A colour as a window's surface holds it, 0xFFRRGGBB: the one conversion from 0x00BBGGRR.
constexpr std::uint32_t SurfacePixelOf(COLORREF color) {
  return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

// A solid brush; remaking or destroying it deletes the brush it held.
class CBrush {
 public:
  CBrush() = default;
  CBrush(const CBrush&) = delete;
  CBrush& operator=(const CBrush&) = delete;
  ~CBrush() = default;

  BOOL CreateSolidBrush(COLORREF color);
  BOOL DeleteObject();
  bool HasObject() const { return m_bHasBrush; }
  COLORREF GetColor() const { return m_color; }

 private:
  bool m_bHasBrush = false;
  COLORREF m_color = 0;
};

// A font made from the one font description: a positive height is the character cell height
// (ascent plus descent) in the units of the surface it is drawn on. A face name ending in " Bold"
// names the bold face of its family. Remaking or destroying it deletes the font it held.
class CFont {
 public:
  CFont();
  CFont(const CFont&) = delete;
  CFont& operator=(const CFont&) = delete;
  ~CFont();

  BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                  BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                  BYTE nQuality, BYTE nPitchAndFamily, const char* lpszFacename);
  BOOL DeleteObject();
  bool HasObject() const { return m_pFont != nullptr; }

  struct Font;  // the font itself, kept by the layer's sources
  const Font* GetFont() const { return m_pFont.get(); }

 private:
  std::unique_ptr<Font> m_pFont;
};

// A drawing surface. Surfaces are made by the window and printing classes; one implementation over
// the layer's painter serves them all. Coordinates are logical pixels. SetPixel on a screen surface
// writes the pixel straight into the window's image; on a screen of a higher pixel density, as
// the block of device pixels that a fill of that logical pixel covers (2 x 2 at a ratio of 2).
class CDC {
 public:
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  virtual ~CDC();

  int SetBkMode(int nBkMode);
  void FillRect(const RECT* lpRect, CBrush* pBrush);
  COLORREF SetPixel(int x, int y, COLORREF color) {
    if (m_pBits != nullptr) {
      if (x >= 0 && y >= 0 && x < m_nBitsWidth && y < m_nBitsHeight) {
        m_pBits[static_cast<std::ptrdiff_t>(y) * m_nBitsStride + x] = SurfacePixelOf(color);
      }
      return color;
    }
    return SetPixelThroughPainter(x, y, color);
  }
  // A screen surface's own device pixels, SurfacePixelOf words row after row, for a painter that
  // sets a great many at once; bits is null on any other surface (the printer, the preview).
  struct DirectPixels {
    std::uint32_t* bits = nullptr;
    std::ptrdiff_t stride = 0;  // words from one row to the next
    int width = 0;              // in device pixels
    int height = 0;
    // On a scaled screen, the device column and row where each logical one starts, with one entry
    // more for the end; empty where a logical pixel is one device pixel.
    std::span<const int> columnStarts;
    std::span<const int> rowStarts;
  };
  DirectPixels GetDirectPixels() const;
  // Later text uses this font; answers the font selected before (null for the surface's own).
  CFont* SelectObject(CFont* pFont);
  COLORREF SetTextColor(COLORREF color);
  // Draws up to nCount characters (all of a null-terminated text when nCount is -1) in the
  // rectangle, clipped to it, with the DT_ format flags. Answers the height of the text drawn.
  int DrawText(const char* lpszString, int nCount, RECT* lpRect, UINT nFormat);
  // Draws one line with its top left corner at (x, y), neither clipped nor wrapped.
  BOOL TextOut(int x, int y, const char* lpszString, int nCount);

  struct Surface;  // the painter and target behind the surface, kept by the layer's sources

 protected:
  explicit CDC(std::unique_ptr<Surface> surface);
  Surface& GetSurface() const { return *m_pSurface; }

 private:
  // SetPixel where the pixels are not written one to one: a scaled screen surface, or a painter's.
  COLORREF SetPixelThroughPainter(int x, int y, COLORREF color);

  std::unique_ptr<Surface> m_pSurface;
  CFont* m_pSelectedFont = nullptr;
  // The pixels of an unscaled screen surface, 0xAARRGGBB, or null where they go through the painter.
  std::uint32_t* m_pBits = nullptr;
  std::ptrdiff_t m_nBitsStride = 0;
  int m_nBitsWidth = 0;
  int m_nBitsHeight = 0;
};
