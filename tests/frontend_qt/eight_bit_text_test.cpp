// Texts at the Qt edge are Windows-1252: each byte shows as its character and
// comes back as the same byte, and a character no byte stands for is refused
// with a message, the control keeping its text.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <string>

#include "frontend/qt/eight_bit.h"
#include "frontend/qt/qt_front_end.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "support/qt_app.h"

namespace vt::qt {
namespace {

// Each listed pair is checked in both directions, so a mapping that works only one way fails here.
// The closing round trip then covers bytes that no listed case names.
TEST(EightBitText, BytesAndCharactersBothWays) {
    // A single byte paired with the one UTF-16 code unit it must convert to. Every listed
    // character fits in one char16_t.
    struct Case {
        std::string bytes;
        char16_t character;
    };
    const Case cases[] = {
        {"A", u'A'},         {"\x80", u'\u20AC'}, {"\x8A", u'\u0160'}, {"\x93", u'\u201C'},
        {"\x99", u'\u2122'}, {"\x9F", u'\u0178'}, {"\xA0", u'\u00A0'}, {"\xE9", u'\u00E9'},
        {"\xFF", u'\u00FF'},
        // The bytes the set leaves undefined stand for the control characters of their number.
        {"\x81", u'\u0081'}, {"\x8D", u'\u008D'}, {"\x8F", u'\u008F'}, {"\x90", u'\u0090'},
        {"\x9D", u'\u009D'},
    };
    for (const Case& c : cases) {
        // ToQt of a one-byte string must give a one-character QString. Streaming c.bytes names the
        // failing case in the output.
        EXPECT_EQ(ToQt(c.bytes), QString(QChar(c.character))) << c.bytes;
        // The reverse direction: the one character must come back as exactly the listed single
        // byte.
        EXPECT_EQ(FromQt(QString(QChar(c.character))), c.bytes) << c.bytes;
    }
    // Holds the bytes 1 to 255 in order, 255 characters in all; byte 0 is not put in the string.
    std::string every;
    for (int byte = 1; byte < 256; ++byte) every += static_cast<char>(byte);
    // FromQt(ToQt(x)) == x shows that the two conversions undo each other over all those bytes at
    // once.
    EXPECT_EQ(FromQt(ToQt(every)), every);
}

// Each case pairs a text with the code-point name its refusal must give. In "café Ω" the é
// converts, so the message names Ω as U+03A9.
TEST(EightBitText, CharactersNoByteStandsForAreRefusedByName) {
    const std::pair<QString, std::string> cases[] = {
        {QString::fromUtf8("caf\u00E9 \u03A9"), "U+03A9"},
        {QString(QChar(0x0080)), "U+0080"},  // the byte 0x80 is the euro sign
        {QString::fromUtf8("\u4E2D"), "U+4E2D"},
        {QString::fromUtf8("x\U0001F600"), "U+1F600"},
    };
    for (const auto& [text, named] : cases) {
        try {
            // The result is discarded, and only the exception counts: getting past this call means
            // nothing was refused.
            FromQt(text);
            ADD_FAILURE() << named << " was not refused";
        } catch (const UnstorableCharacter& refusal) {
            // The whole message is compared. The "x" plus emoji case shows that a surrogate pair
            // is named as one code point, U+1F600 with five hex digits.
            EXPECT_EQ(std::string(refusal.what()),
                      "The character " + named +
                          " cannot be stored: the tool's texts hold the Windows-1252 characters only.");
        }
    }
}

// A minimal form with one single-line and one multi-line text control, so both widget kinds go
// through the conversion.
class TextForm : public ui::Form {
public:
    TextForm() : Form("TextForm") {
        SetBounds(0, 0, 300, 200);
        NameEdit.SetBounds(8, 8, 200, 24);
        NotesMemo.SetBounds(8, 40, 200, 100);
    }
    ui::Edit NameEdit{this, "NameEdit"};
    ui::Memo NotesMemo{this, "NotesMemo"};
};

class EightBitWidgetTest : public ::testing::Test {
protected:
    // Each test starts with the form shown, so its Qt window and child widgets exist before they
    // are looked up.
    void SetUp() override { form.Show(); }

    // Types one character into a widget as a keyboard does; a message box
    // that comes up is read and closed.
    void TypeInto(QWidget* widget, const QString& character) {
        // A zero-delay timer fires only when an event loop runs: inside the nested loop of a box
        // the key opens, or in the processEvents below. A box is therefore read and closed while
        // it is modal, and sendEvent can return.
        QTimer::singleShot(0, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages.push_back(box->text().toStdString());
                owners.push_back(box->parentWidget());
                box->close();
            }
        });
        // Key_unknown with text attached: the character comes only from the event's text, so
        // characters that no key produces can be typed.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &key);
        // Lets the timer fire when no box came up, so it cannot go off later during another
        // TypeInto.
        QApplication::processEvents();
    }

    // Members are built in declaration order: the QApplication first, then the front end, then the
    // Application using it, then the form it creates.
    QApplication& qt = test::QtApp();
    QtFrontEnd front;
    ui::Application app{front};
    TextForm& form = app.CreateForm<TextForm>();
    // messages and owners grow in step, one entry each per closed box.
    std::vector<std::string> messages;
    std::vector<QWidget*> owners;
};

// The euro sign pairs with byte 0x80 in the conversion test, so both controls must store that byte
// and no box may come up.
TEST_F(EightBitWidgetTest, TheEuroSignIsStoredAsItsByte) {
    auto* edit = front.WindowOf(form)->findChild<QLineEdit*>("NameEdit");
    auto* memo = front.WindowOf(form)->findChild<QPlainTextEdit*>("NotesMemo");
    TypeInto(edit, QString::fromUtf8("\u20AC"));
    TypeInto(memo, QString::fromUtf8("\u20AC"));
    EXPECT_EQ(form.NameEdit.Text(), "\x80");
    EXPECT_EQ(form.NotesMemo.Text(), "\x80");
    EXPECT_TRUE(messages.empty());
}

TEST_F(EightBitWidgetTest, ARefusedCharacterIsReportedAndTheTextStaysAsItWas) {
    // Text set by code before typing; after the refused key exactly this text must remain.
    form.NameEdit.SetText("ab");
    form.NotesMemo.SetText("ab");
    auto* edit = front.WindowOf(form)->findChild<QLineEdit*>("NameEdit");
    auto* memo = front.WindowOf(form)->findChild<QPlainTextEdit*>("NotesMemo");
    // Both widget kinds get the same steps: focus, then the cursor placed between 'a' and 'b' at
    // position 1.
    for (QWidget* widget : {static_cast<QWidget*>(edit), static_cast<QWidget*>(memo)}) {
        widget->setFocus();
        if (edit == widget) edit->setCursorPosition(1);
        if (memo == widget) {
            QTextCursor cursor = memo->textCursor();
            cursor.setPosition(1);
            memo->setTextCursor(cursor);
        }
        // U+03A9 has no byte, so each widget raises one box, two in all.
        TypeInto(widget, QString::fromUtf8("\u03A9"));
    }
    EXPECT_EQ(form.NameEdit.Text(), "ab");
    EXPECT_EQ(form.NotesMemo.Text(), "ab");
    EXPECT_EQ(edit->text(), "ab");
    EXPECT_EQ(memo->toPlainText(), "ab");
    // The cursor staying at 1 shows the text was put back without moving the cursor to the end.
    EXPECT_EQ(edit->cursorPosition(), 1) << "the cursor stays where the person typed";
    EXPECT_EQ(memo->textCursor().position(), 1);
    ASSERT_EQ(messages.size(), 2u);
    // rfind with start 0 returns 0 only when the message begins with the given text, so this is a
    // prefix check.
    EXPECT_EQ(messages[0].rfind("The character U+03A9 cannot be stored", 0), 0u) << messages[0];
    // Both boxes have the form's window as parent, the window that was typed into.
    EXPECT_EQ(owners, std::vector<QWidget*>(2, front.WindowOf(form))) << "owned by the window typed in";
}

}  // namespace
}  // namespace vt::qt
