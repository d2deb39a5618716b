/*
 * Implements TextBoxWrapper over a QPlainTextEdit held through a QPointer, which goes null when
 * the box is destroyed, so a closed box reads as no box. Queries test box_ themselves and answer
 * sentinels, while commands go through box(), which throws. Line numbers are the document's block
 * numbers, that is the text's own lines, never wrapped display rows. Character and word counts
 * come from the textboxcounts helpers applied to toPlainText(). Loading and saving convert between
 * the file's CR or CR LF line ends and the box's '\n'.
 */
#include "controls/textboxwrapper.h"

#include "controls/textboxcounts.h"
#include "platform/numbers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <stdexcept>

namespace corvane {
// The single access path for commands: it throws std::logic_error when no box is attached or the
// attached one has been destroyed.
QPlainTextEdit& TextBoxWrapper::box() const
{
    if (!box_)
        throw std::logic_error("no text box attached");
    return *box_;
}

double TextBoxWrapper::LineNumber() const
{
    if (!box_)
        return -1;
    return box_->textCursor().blockNumber();
}

double TextBoxWrapper::LineCount() const { return box_ ? box_->document()->blockCount() : -1; }

double TextBoxWrapper::VisibleLines() const
{
    if (!box_)
        return -1;
    // Lines that fit: viewport height over the font's line spacing, rounded; a spacing of 0
    // answers 0 instead of dividing.
    const int lineHeight = QFontMetrics(box_->font()).lineSpacing();
    const QRect area = box_->viewport()->contentsRect();
    return lineHeight > 0 ? roundHalfEven(area.height() / static_cast<double>(lineHeight), 0) : 0;
}

double TextBoxWrapper::TopLine() const
{
    if (!box_)
        return -1;
    // The block under the viewport's top-left corner, so a line only partly scrolled into view
    // still counts as the top line.
    return box_->cursorForPosition(QPoint(0, 0)).blockNumber();
}

double TextBoxWrapper::BottomLine() const
{
    if (!box_)
        return -1;
    // The double results are truncated to int for BottomLineOf.
    return BottomLineOf(static_cast<int>(TopLine()), static_cast<int>(VisibleLines()), static_cast<int>(LineCount()));
}

double TextBoxWrapper::CharacterCount() const { return box_ ? CountCharacters(box_->toPlainText()) : -1; }

double TextBoxWrapper::WordCount() const { return box_ ? CountWords(box_->toPlainText()) : -1; }

bool TextBoxWrapper::CanUndo() const { return box_ && box_->document()->isUndoAvailable(); }

bool TextBoxWrapper::IsDirty() const { return box_ && box_->document()->isModified(); }

double TextBoxWrapper::CaretPos() const
{
    if (!box_)
        return -1;
    const QTextCursor cursor = box_->textCursor();
    const int selStart = cursor.selectionStart();
    const int selLength = cursor.selectionEnd() - cursor.selectionStart();
    // Measured from the selection's end: with a selection from 10 to 14 on a line starting at 8,
    // the result is 14 - 8 + 1 = 7.
    return selStart + selLength - cursor.block().position() + 1;
}

void TextBoxWrapper::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    box().setReadOnly(readOnly);
}

void TextBoxWrapper::setSoftBreaks(bool softBreaks)
{
    softBreaks_ = softBreaks;
    box().setLineWrapMode(softBreaks ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TextBoxWrapper::ClearUndoBuffer()
{
    if (box_)
        box_->document()->clearUndoRedoStacks();
}

void TextBoxWrapper::UnSelect()
{
    if (box_)
        box_->textCursor().removeSelectedText();
}

void TextBoxWrapper::LoadTEXT(const QString& fileName)
{
    // A blank or space-only name returns quietly, before the box is checked.
    if (TrimSpaces(fileName).isEmpty())
        return;
    box();  // a box must be attached before the file is read
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot open " + fileName + ": " + file.errorString()).toStdString());
    const QString content = QString::fromUtf8(file.readAll());
    // A line ends at CR LF or at a lone CR.
    QStringList lines = QString(content).replace(QStringLiteral("\r\n"), QStringLiteral("\r")).split(QLatin1Char('\r'));
    // Drops the one empty piece left by a final line end, so the file's last line break adds no
    // empty line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QString gathered;
    for (const QString& line : lines) {
        QCoreApplication::processEvents();  // a long load keeps the window answering
        // gathered stays empty while only empty lines have been read, so lines "", "a", "", "b"
        // give "a\n\nb".
        if (gathered.isEmpty())
            gathered = line;
        else
            gathered += QLatin1Char('\n') + line;
    }
    // Events handled between lines may have closed the box or attached another:
    // the text goes to the box attached now, or the load fails plainly.
    QPlainTextEdit& target = box();
    const QString old = target.toPlainText();
    // Existing text is kept and the new lines start on a line of their own; an empty box takes the
    // gathered text as it is.
    target.setPlainText(old.isEmpty() ? gathered : old + QLatin1Char('\n') + gathered);
}

void TextBoxWrapper::SaveTEXT(const QString& fileName) const
{
    if (TrimSpaces(fileName).isEmpty())
        return;
    // "  a\nb " is written as "a\r\nb\r\n".
    const QString text = TrimSpaces(box().toPlainText()).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(("cannot write " + fileName + ": " + file.errorString()).toStdString());
    file.write((text + QStringLiteral("\r\n")).toUtf8());
}

void TextBoxWrapper::Clear() { box().setPlainText(QString()); }

double TextBoxWrapper::LineLength(int lineNum) const
{
    if (!box_)
        return -1;
    // A negative number passes this check, finds no block and answers 0.
    if (lineNum >= LineCount())
        return -2;
    const QTextBlock block = box_->document()->findBlockByNumber(lineNum);
    // A block's length includes its line separator, hence the -1.
    return block.isValid() ? block.length() - 1 : 0;
}

QString TextBoxWrapper::LineData(int lineNum)
{
    if (!box_)
        return QStringLiteral("ERROR");
    QTextCursor cursor = box_->textCursor();
    // Both lookups fall back to negative values for a missing line or box, and the check below
    // turns that into an empty string.
    const int start = static_cast<int>(LineIndex(lineNum));
    const int length = static_cast<int>(LineLength(lineNum));
    if (start < 0 || length < 0)
        return QString();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    // Puts the selection into the box itself, which moves the caret there.
    box_->setTextCursor(cursor);
    return cursor.selectedText();
}

double TextBoxWrapper::LineIndex(int lineNum) const
{
    if (!box_)
        return -1;
    const QTextBlock block = box_->document()->findBlockByNumber(lineNum);
    // The offset of the line's first character from the start of the document.
    return block.isValid() ? block.position() : -1;
}

bool TextBoxWrapper::Undo()
{
    QPlainTextEdit& target = box();
    // Answers false instead of calling undo(), so the caller can tell that nothing changed.
    if (!target.document()->isUndoAvailable())
        return false;
    target.undo();
    return true;
}

}  // namespace corvane
