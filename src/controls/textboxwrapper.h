#pragma once
// A wrapper over one multi-line text box that offers what the box itself does
// not as properties: line numbers and counts, the visible range of lines,
// character and word counts, the caret's column, undo, the modified flag,
// read-only, and loading and saving the text as a plain text file (UTF-8,
// CR LF line ends). It holds no text of its own.
//
// Lines are numbered from 0 and character positions counted from 0; the
// lines are the text's own lines. Queries made before a box is attached
// answer -1, False or "ERROR"; the commands marked "needs a box" throw
// std::logic_error without one. File errors throw std::runtime_error.

#include <QPointer>
#include <QString>

class QPlainTextEdit;

namespace corvane {

class TextBoxWrapper {
public:
    /// Attaches `box`, replacing any earlier one.
    void setTextBox(QPlainTextEdit* box) { box_ = box; }

    [[nodiscard]] double LineNumber() const;  ///< the caret's line
    [[nodiscard]] double LineCount() const;
    [[nodiscard]] double VisibleLines() const;  ///< lines that fit in the box
    [[nodiscard]] double TopLine() const;       ///< first visible line
    [[nodiscard]] double BottomLine() const;    ///< last visible line
    [[nodiscard]] double CharacterCount() const;
    [[nodiscard]] double WordCount() const;
    [[nodiscard]] bool CanUndo() const;
    [[nodiscard]] bool IsDirty() const;
    [[nodiscard]] double CaretPos() const;  ///< the caret's column on its line, from 1
    [[nodiscard]] bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);      ///< needs a box
    void setSoftBreaks(bool softBreaks);  ///< needs a box; wraps long lines at the box's edge
    void ClearUndoBuffer();
    void UnSelect();  ///< deletes the selected text
    /// Appends the file's lines to the box (CR LF between old and new text);
    /// empty lines at the start of the file are left out. Needs a box.
    void LoadTEXT(const QString& fileName);
    /// Writes the box's text without leading and trailing spaces, then CR LF.
    void SaveTEXT(const QString& fileName) const;
    void Clear();  ///< needs a box
    /// The length of line `lineNum`; -2 for a line at or past the line count.
    [[nodiscard]] double LineLength(int lineNum) const;
    /// The text of line `lineNum`, which stays selected; "ERROR" without a box.
    [[nodiscard]] QString LineData(int lineNum);
    /// The first character position of line `lineNum`; -1 when there is no such line.
    [[nodiscard]] double LineIndex(int lineNum) const;
    /// Undoes the last edit; False when there is nothing to undo. Needs a box.
    bool Undo();

private:
    QPlainTextEdit& box() const;

    QPointer<QPlainTextEdit> box_;
    bool softBreaks_ = false;
    bool readOnly_ = false;
};

}  // namespace corvane
