// The framework's dialog: a modal box made from a dialog template of the program's resources.
#pragma once

#include <memory>

#include "platform/cmdtarget.h"
#include "platform/wnd.h"

// The direction of a dialog's data exchange: from the controls (save) or to them.
class CDataExchange {
 public:
  explicit CDataExchange(BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate) {}
  BOOL m_bSaveAndValidate;
};

// A modal dialog on a template: its controls placed in dialog units of the template's font,
// centred over its owner, which takes no input meanwhile; timers and paint requests go on while
// it is open. The OK button (IDOK) and Enter end it through OnOK; Esc and the close box through
// OnCancel.
class CDialog : public CWnd {
 public:
  // The owner is the main window when pParentWnd is null.
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // Makes the box, runs it until EndDialog and destroys it; answers EndDialog's result, or -1
  // when the template cannot be found or the box cannot be made.
  virtual INT_PTR DoModal();
  // Called once the controls are made: the default puts the data into them.
  virtual BOOL OnInitDialog();
  virtual void DoDataExchange(CDataExchange* pDX);
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  // Ends the running DoModal with the result.
  void EndDialog(int nResult);

 protected:
  // The data taken from the controls, then EndDialog(IDOK).
  afx_msg virtual void OnOK();
  // EndDialog(IDCANCEL).
  afx_msg virtual void OnCancel();

  DECLARE_MESSAGE_MAP()

 private:
  struct Box;  // the window-system dialog, kept by the layer's sources
  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;
  Box* m_pBox = nullptr;  // while DoModal runs
};
