// The program's document: nothing to read, write or reset.
#include "app/spotlet_doc.h"

IMPLEMENT_DYNCREATE(CSpotletDoc)

BEGIN_MESSAGE_MAP(CSpotletDoc, CDocument)
END_MESSAGE_MAP()

CSpotletDoc::~CSpotletDoc() = default;

void CSpotletDoc::Serialize(CArchive& /*ar*/) {}

BOOL CSpotletDoc::OnNewDocument() { return CDocument::OnNewDocument() ? TRUE : FALSE; }
