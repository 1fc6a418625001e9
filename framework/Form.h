#pragma once
// Forms: top-level windows built from their layouts.

#include <windows.h>

#include <functional>

#include "framework/WinControl.h"

namespace corvane {

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow };

using TBorderIcons = uint8_t;
inline constexpr TBorderIcons biSystemMenu = 1;
inline constexpr TBorderIcons biMinimize = 2;
inline constexpr TBorderIcons biMaximize = 4;

enum class TPosition { poDesigned, poDefaultPosOnly, poScreenCenter };
enum class TFormStyle { fsNormal, fsStayOnTop };

// A key-down event; setting key to 0 marks the key as handled.
using TKeyEvent = std::function<void(TObject* sender, WORD& key, TShiftState shift)>;

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  // Applies the layout: creates every component with its design settings,
  // then tells each that loading has ended, then raises OnCreate.
  void LoadLayout();

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style) { borderStyle_ = style; }
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons icons) { borderIcons_ = icons; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle style) { formStyle_ = style; }
  // Sizes the window so that its client area gets this size.
  void SetClientSize(int width, int height);
  int ClientWidth() const;
  int ClientHeight() const;
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool keyPreview) { keyPreview_ = keyPreview; }
  // The icon resource shown in the window's caption and the task bar.
  void SetIconResource(const char* name) { iconResource_ = name; }

  // Above the other windows, and active when it takes input.
  void BringToFront() override;
  // Closes the form; closing the main form ends the application.
  void Close();

  TNotifyEvent OnCreate;
  TKeyEvent OnKeyDown;

  // Offers a key-down message to the form before the focused control sees it.
  bool PreviewKey(const MSG& message);

 protected:
  // Derived forms create their components here.
  virtual void CreateLayout() {}
  virtual void DoCreate() { Raise(OnCreate, this); }

  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void VisibleChanged() override;

 private:
  void FrameSize(int& width, int& height);
  bool IsMainForm() const;
  void CenterOnScreen();
  void SyncBoundsFromWindow();
  HICON LoadIconResource(int widthMetric, int heightMetric) const;
  bool ForwardMouseWheel(WPARAM wParam);

  TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
  TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TPosition position_ = TPosition::poDesigned;
  TFormStyle formStyle_ = TFormStyle::fsNormal;
  bool keyPreview_ = false;
  const char* iconResource_ = nullptr;
  TOwnedIcon bigIcon_;
  TOwnedIcon smallIcon_;
};

}  // namespace corvane
