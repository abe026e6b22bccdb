// The About box on dialog template 100: no data of its own; OK, Enter, Esc and the close box end it.
#pragma once

#include "platform/dialog.h"

class CAboutDialog : public CDialog {
 public:
  CAboutDialog();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  DECLARE_MESSAGE_MAP()
};
