// The dialog base of the five worksheets and of the help popup: the face colour and
// its brush, the five fonts of the string table, the fonts of the children, red
// labels, the input fields bound to Figures and remembered in the profile file,
// the Done, Print and hidden OK buttons and the focus behaviour around the fields
// (Enter moves to the next input field; leaving a field recalculates).
//
// A worksheet is data and a formula. It supplies: a constructor that binds its
// inputs from one table (bindFields: field, control, key, kind, default, limits,
// "?" button and help topic), sets iconId and registers its red labels
// (addRedLabel); an OnInitDialog that calls this one first, gives labels their
// fonts (setControlFont), calls recalculate(0) and returns TRUE; a recalculate
// that calls this one first, then computes and shows its results (showFigure) and
// hides or shows its warnings; and a template with the common buttons of
// res/WorksheetControls.h. The base routes the focus gain, the focus loss and the
// "?" button of every bound field itself (OnCommand): a worksheet has no message
// map of its own.
#pragma once

#include <forward_list>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "figures/Figure.h"
#include "platform/framework/CDialog.h"
#include "platform/user/User.h"
#include "res/WorksheetControls.h"
#include "worksheet/FigureExchange.h"
#include "worksheet/FigureField.h"

class CPrintInfo;

class WorksheetDialog : public CDialog {
public:
    // The ids of the buttons that every worksheet template has.
    static constexpr int hiddenOkId = IDOK;  // below the face, never seen: Enter's command
    static constexpr int printId = res::worksheetPrintId;
    static constexpr int doneId = res::worksheetDoneId;
    // The most tab moves that Enter makes in search of an input field.
    static constexpr int maxTabMoves = 12;

    WorksheetDialog(UINT templateId, CWnd* parent);
    ~WorksheetDialog() override;

    // Slots after the platform's, in this order.
    // Draws the visible controls into a printer device context.
    virtual void printContents(HDC dc, CPrintInfo* printInfo);
    // Writes every remembered field to the profile file as its display text.
    virtual void saveFields();
    // Takes every field over from its control with its checks, then shows the field
    // `controlId` (0: none) in its display form. FALSE when a field was refused.
    virtual BOOL recalculate(int controlId);
    virtual void hideControl(int controlId);
    virtual void showControl(int controlId);
    // The Print button.
    virtual void printWorksheet();
    // The help popup of a topic, given the topic's first string id.
    virtual void showHelp(UINT topicId);
    // EN_SETFOCUS and EN_KILLFOCUS of an input field.
    virtual void onFieldFocus();
    virtual void onFieldBlur();

    // Overrides of the platform's.
    // Runs the dialog; afterwards tells the user of a failed save of the fields.
    int DoModal() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    // Enter and the hidden OK button: the next input field; the dialog stays open.
    void OnOK() override;
    // Done, Escape and the close box: saves the fields (no exchange), ends with IDCANCEL.
    void OnCancel() override;
    // The session ends at once: the fields are saved as the close box saves them,
    // unless the worksheet is ending and has saved them already.
    void SaveOnSessionEnd() override;

    // EN_SETFOCUS and EN_KILLFOCUS of a bound field to onFieldFocus and onFieldBlur,
    // the click of its "?" button to showHelp with its topic; every other command
    // and notification to the message map.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // WM_HELP (F1): the help of the field that has the focus, as a click on its "?"
    // button gives it.
    LRESULT OnHelp(WPARAM wParam, LPARAM lParam);

    const MessageMap* GetMessageMap() const override { return &messageMap; }
    static const MessageMap messageMap;

    // WM_CTLCOLOR: the face colour for the face, static texts, buttons and disabled
    // edit controls; red text for the red labels.
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT controlKind);

    // The font that a string-table entry describes ("Arial.11b": face,
    // ".", size in points, "b" bold, "i" italic) at `pixelsPerInch`.
    static HFONT createFontFromSpec(UINT stringId, int pixelsPerInch);

protected:
    // Binds an input: a new field after the others in `fields`; the Figure gets its
    // kind, its default, with a profile key the remembered text (no limit check),
    // then its limits. Without memory for the field the input is not bound: it is
    // neither shown, nor checked, nor remembered, and neither its focus nor its "?"
    // button is routed.
    void bindField(const FieldBinding& binding);
    // The rows of a worksheet's binding table, in binding order.
    void bindFields(std::initializer_list<FieldBinding> bindings);
    // The control's text is drawn in red.
    void addRedLabel(int controlId);
    // WM_SETFONT to the child `controlId`, redraw off.
    void setControlFont(int controlId, HFONT font);
    // Back into the control that has, or is receiving, the focus by way of the
    // hidden OK button, unless that control is Done or Print (also the handler of
    // their focus loss).
    void refocusViaDefaultButton();
    // A result into its control: the Figure's display text, empty when it is not Ok.
    void showFigure(int controlId, const Figure& figure, int significantDigits = 0);
    // The focus back into the input field that had it last, its text selected
    // (the end of printWorksheet and showHelp).
    void returnFocusToLastField();

    // The bound inputs in binding order; every walk goes from the newest to the
    // oldest, so that an exchange reports only the newest bad field.
    std::vector<FigureField> fields;
    std::forward_list<WORD> redLabels;  // newest first
    COLORREF backgroundColour = RGB(192, 192, 192);
    HBRUSH backgroundBrush;
    HFONT fontNormal;        // string 5
    HFONT fontBold;          // string 6
    HFONT fontSmall;         // string 7
    HFONT fontTitle;         // string 8
    HFONT fontHeading;       // string 9
    HDC printDC;             // the printer's context, only while printing
    WORD lastFieldId = 0;    // the input field that last got the focus
    WORD buttonVisited = 0;  // the focus left an input field for Done, Print or hidden OK
    WORD iconId = 0;         // drawn in place of the icon control when printing

private:
    static const MessageMapEntry messageEntries[];

    // The newest field bound to the control `controlId`, or null.
    const FigureField* boundField(int controlId) const;
    // The remembered text of a newly bound field, held to the rules of a typed text.
    static void takeRemembered(FigureField& field, const std::string& remembered);
    // Posted when the first recalculation held a refusal: tells it over the
    // worksheet, now on the screen, and puts the focus back into the field.
    LRESULT tellHeldRefusal(WPARAM wParam, LPARAM lParam);
    // The walk of printContents: draws one child into printDC by the rules of its
    // class; always asks for the walk to go on.
    static BOOL printControl(HWND window, WorksheetDialog* worksheet);
    // A button's focus gain (0x100) is declared in the map and does nothing.
    void ignoreNotification() {}
    // WM_NEXTDLGCTL to `control`, which takes the focus with its whole text selected.
    void moveFocusTo(HWND control);

    bool exchanging_ = false;  // a data exchange runs: its refusal moves the focus
    bool refused_ = false;     // the last exchange from the controls refused a field
    bool ending_ = false;      // Done, Escape or the close box: the dialog is ending
    std::optional<HeldRefusal> heldRefusal_;  // refused before the worksheet was shown
};
