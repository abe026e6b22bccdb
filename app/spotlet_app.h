// The program's application object: its start-up, the About box and the framework's file commands.
#pragma once

#include "platform/cstring.h"
#include "platform/winapp.h"

// The program's version text: the caption line ends with it, --version shows it.
extern const CString g_strVersion;

class CSpotletApp : public CWinApp {
 public:
  CSpotletApp();
  // Registers the template and carries out the command line; ends with the main frame shown
  // maximised and painted. FALSE ends the program.
  BOOL InitInstance() override;

 protected:
  // The About box, modal over the main window.
  afx_msg void OnAppAbout();

  DECLARE_MESSAGE_MAP()
};
