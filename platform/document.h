// The framework's document and single-document template: the template makes the document, its
// frame and its view from their runtime classes and opens documents into them.
#pragma once

#include <memory>

#include "platform/cmdtarget.h"
#include "platform/cstring.h"

class CFrameWnd;
class CView;

// The direction of a document's Serialize: reading a file or writing one.
class CArchive {
 public:
  explicit CArchive(bool bStoring) : m_bStoring(bStoring) {}
  BOOL IsStoring() const { return m_bStoring ? TRUE : FALSE; }
  BOOL IsLoading() const { return m_bStoring ? FALSE : TRUE; }

 private:
  bool m_bStoring;
};

class CDocument : public CCmdTarget {
 public:
  CDocument();
  ~CDocument() override;

  const CString& GetTitle() const { return m_strTitle; }
  // Sets the title and writes the frame's title anew.
  virtual void SetTitle(const char* lpszTitle);
  const CString& GetPathName() const { return m_strPathName; }
  // Sets the full path, the title from the file's name, and (bAddToMRU) the recent-file list.
  virtual void SetPathName(const char* lpszPathName, BOOL bAddToMRU = TRUE);

  // A new, empty document: no path. The template names it "Untitled".
  virtual BOOL OnNewDocument();
  // Opens the file for reading, lets Serialize read it and closes it; a file that cannot be
  // opened is reported in a message box and answers FALSE, the document left as it was.
  virtual BOOL OnOpenDocument(const char* lpszPathName);
  // Writes the document into the file through Serialize; FALSE, reported, when it cannot be
  // written, and a half-written file is removed.
  virtual BOOL OnSaveDocument(const char* lpszPathName);
  // Reads or writes the document's data; nothing for a document without data.
  virtual void Serialize(CArchive& ar);

  BOOL IsModified() const { return FALSE; }
  CView* GetView() const { return m_pView; }
  // Gives every view but the sender the document's news: a view repaints.
  void UpdateAllViews(CView* pSender);

  // File > Save: always through the Save As dialog, which offers the path or else the title.
  afx_msg void OnFileSave();

  DECLARE_MESSAGE_MAP()

 private:
  friend class CFrameWnd;
  CString m_strTitle;
  CString m_strPathName;
  CString m_strReplacing;  // the path whose file the user agreed to replace, while it is saved
  CView* m_pView = nullptr;
};

// What a frame needs to make its view.
struct CCreateContext {
  const CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
};

// One document, one frame, one view, made from runtime classes; the resource id names the frame's
// menu, accelerators and icon and the template string (window title first).
class CSingleDocTemplate : public CCmdTarget {
 public:
  CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                     const CRuntimeClass* pViewClass);
  ~CSingleDocTemplate() override;

  // Makes the document, frame and view the first time; then opens the file into the document, or
  // a new document for a null path; gives the view its initial update and, the first time, shows
  // the frame with the show state the program was started with (when bMakeVisible). Null when it
  // fails (reported); a frame made for a failed first open is destroyed again.
  CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE);
  // Destroys the frame (its window, then its view) and then the document.
  void CloseAllDocuments();
  // The template string's substring n (0: window title, 1: document name, ...).
  CString GetDocString(int nIndex) const;
  CDocument* GetDocument() const { return m_pDocument.get(); }
  CFrameWnd* GetFrame() const { return m_pFrame.get(); }
  UINT GetResourceId() const { return m_nIDResource; }

 private:
  // Makes the document and its frame and view; false (reported) when any cannot be made.
  bool CreateDocumentAndFrame();
  void SetDefaultTitle();

  UINT m_nIDResource;
  const CRuntimeClass* m_pDocClass;
  const CRuntimeClass* m_pFrameClass;
  const CRuntimeClass* m_pViewClass;
  std::unique_ptr<CDocument> m_pDocument;
  std::unique_ptr<CFrameWnd> m_pFrame;
};
