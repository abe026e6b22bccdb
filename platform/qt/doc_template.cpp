// The single-document template: makes the document, frame and view by class and opens new and
// existing documents into them.
#include <memory>

#include "platform/document.h"
#include "platform/frame.h"
#include "platform/translate.h"
#include "platform/winapp.h"

namespace {

// An object of the class, if the class can make one and it is a Wanted.
template <class Wanted>
std::unique_ptr<Wanted> Make(const CRuntimeClass* pClass) {
  std::unique_ptr<CObject> object(pClass != nullptr ? pClass->CreateObject() : nullptr);
  // The cast is tested while object still owns the instance, so one of the wrong type is destroyed
  // here, and a null class or a failed creation also ends as nullptr.
  if (dynamic_cast<Wanted*>(object.get()) == nullptr) return nullptr;
  return std::unique_ptr<Wanted>(static_cast<Wanted*>(object.release()));
}

}  // namespace

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                       const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass) {}

CSingleDocTemplate::~CSingleDocTemplate() { CloseAllDocuments(); }

CString CSingleDocTemplate::GetDocString(int nIndex) const {
  return AfxExtractSubString(AfxLoadString(m_nIDResource), nIndex);
}

bool CSingleDocTemplate::CreateDocumentAndFrame() {
  m_pDocument = Make<CDocument>(m_pDocClass);
  m_pFrame = Make<CFrameWnd>(m_pFrameClass);
  // Either pointer may still be null here; the context is used only by LoadFrame, which the next
  // condition reaches once both exist.
  CCreateContext context{m_pViewClass, m_pDocument.get()};
  if (m_pDocument == nullptr || m_pFrame == nullptr ||
      !m_pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
    // Drops whichever half was made, so m_pDocument is null again and the next open starts afresh.
    CloseAllDocuments();
    AfxMessageBox(AfxTranslate("Framework", "Failed to create empty document."), MB_ICONWARNING);
    return false;
  }
  return true;
}

void CSingleDocTemplate::SetDefaultTitle() {
  const CString name = GetDocString(1);
  m_pDocument->SetTitle(name.IsEmpty() ? CString(AfxTranslate("Framework", "Untitled")) : name);
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible) {
  const bool created = m_pDocument == nullptr;
  if (created && !CreateDocumentAndFrame()) return nullptr;
  CDocument* document = m_pDocument.get();
  BOOL opened = FALSE;
  if (lpszPathName == nullptr) {
    // Set before OnNewDocument, so an override there can still replace the title.
    SetDefaultTitle();
    opened = document->OnNewDocument();
  } else {
    opened = document->OnOpenDocument(lpszPathName);
  }
  if (!opened) {
    // A document and frame that were already there stay when opening fails; only those made by
    // this call go.
    if (created) CloseAllDocuments();
    return nullptr;
  }
  if (lpszPathName != nullptr) document->SetPathName(lpszPathName);
  CWinApp* app = AfxGetApp();
  // Must precede InitialUpdateFrame, which takes the application's m_nCmdShow only when this frame
  // is already the main window.
  if (created && app != nullptr && app->m_pMainWnd == nullptr) app->m_pMainWnd = m_pFrame.get();
  m_pFrame->InitialUpdateFrame(document, bMakeVisible);
  return document;
}

void CSingleDocTemplate::CloseAllDocuments() {
  CWinApp* app = AfxGetApp();
  // Cleared first so that the application never points at a destroyed frame.
  if (app != nullptr && m_pFrame != nullptr && app->m_pMainWnd == m_pFrame.get()) app->m_pMainWnd = nullptr;
  // The frame goes before the document because its view keeps a plain pointer to the document.
  m_pFrame.reset();
  m_pDocument.reset();
}
