// The program's document: it holds no data; the game lives in the view.
#pragma once

#include "platform/document.h"

class CSpotletDoc : public CDocument {
 public:
  DECLARE_DYNCREATE(CSpotletDoc)
  ~CSpotletDoc() override;

  // Reads and writes nothing, whether the archive stores or loads.
  void Serialize(CArchive& ar) override;
  BOOL OnNewDocument() override;

  DECLARE_MESSAGE_MAP()
};
