// The frame's accelerator table on Qt: keys pressed in the frame's window become its commands
// before the view sees them; F10 enters the menu bar.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/resources.h"

class CFrameWnd;

class FrameAccelerators final : public QObject {
 public:
  FrameAccelerators(CFrameWnd& frame, QWidget& frameWidget, const AcceleratorResource& table);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EnterMenuBar();

  CFrameWnd& m_frame;
  QPointer<QWidget> m_pFrameWidget;
  const AcceleratorResource& m_table;
};

// The command of the table's entry for this virtual key with exactly these modifiers (FSHIFT,
// FCONTROL, FALT), or 0.
UINT FindAccelerator(const AcceleratorResource& table, UINT virtualKey, BYTE modifiers);
