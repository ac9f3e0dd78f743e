// Widgets for the controls of the model. A person's input goes to the
// control's User* action (errors shown by the application), after which the
// widget shows the model again, so a refused action leaves no trace. Model
// values are set with the widget's signals blocked, so they never echo back.
#include "frontend/qt/widgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextCursor>
#include <QTableWidget>
#include <algorithm>

#include "frontend/qt/eight_bit.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/file_controls.h"
#include "platform/ui/list_box.h"
#include "platform/ui/page_control.h"

namespace vt::qt {

namespace {

// What a line edit takes when its control sets no limit.
constexpr int kQtDefaultMaxLength = 32767;

// Runs a person's action on the model and shows the model's state after it.
template <class Fn>
void Act(ui::Control& control, QWidget* widget, Fn action) {
    Guarded(action);
    SyncContent(control, widget);
}

bool CtrlHeld() { return QGuiApplication::keyboardModifiers() & Qt::ControlModifier; }

// Brings a double-click on a widget to its control.
class DoubleClicks : public QObject {
public:
    DoubleClicks(ui::Control& control, QWidget* widget) : QObject(widget), control_(control), widget_(widget) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) {
            Act(control_, widget_, [this] { control_.UserDblClick(); });
            return true;
        }
        return false;
    }

private:
    ui::Control& control_;
    QWidget* widget_;
};

void ForwardDoubleClicks(ui::Control& control, QWidget* widget, QWidget* target) {
    target->installEventFilter(new DoubleClicks(control, widget));
}

QWidget* MakeButton(ui::Button& button, QWidget* parent) {
    auto* widget = new QPushButton(parent);
    QObject::connect(widget, &QPushButton::clicked, widget, [&button, widget] {
        Act(button, widget, [&] { button.UserClick(); });
    });
    return widget;
}

QWidget* MakeCheckBox(ui::CheckBox& box, QWidget* parent) {
    auto* widget = new QCheckBox(parent);
    QObject::connect(widget, &QCheckBox::clicked, widget, [&box, widget] {
        Act(box, widget, [&] { box.UserClick(); });
    });
    return widget;
}

QWidget* MakeTextEdit(ui::TextControl& edit, QWidget* parent) {
    if (auto* memo = dynamic_cast<ui::Memo*>(&edit)) {
        auto* widget = new QPlainTextEdit(parent);
        QObject::connect(widget, &QPlainTextEdit::textChanged, widget, [memo, widget] {
            Act(*memo, widget, [&] { memo->UserType(FromQt(widget->toPlainText())); });
        });
        ForwardDoubleClicks(edit, widget, widget->viewport());
        return widget;
    }
    if (auto* combo = dynamic_cast<ui::ComboBox*>(&edit)) {
        auto* widget = new QComboBox(parent);
        QObject::connect(widget, &QComboBox::activated, widget, [combo, widget](int index) {
            Act(*combo, widget, [&] { combo->UserChoose(index); });
        });
        return widget;
    }
    auto* widget = new QLineEdit(parent);
    QObject::connect(widget, &QLineEdit::textEdited, widget, [&edit, widget](const QString& text) {
        Act(edit, widget, [&] { edit.UserType(FromQt(text)); });
    });
    ForwardDoubleClicks(edit, widget, widget);
    return widget;
}

// A combo box is editable or not as the model says; its line edit comes and goes with that.
void ConnectComboEdit(ui::ComboBox& combo, QComboBox* widget) {
    if (QLineEdit* line = widget->lineEdit(); line && !line->property("vtConnected").toBool()) {
        line->setProperty("vtConnected", true);
        QObject::connect(line, &QLineEdit::textEdited, widget, [&combo, widget](const QString& text) {
            Act(combo, widget, [&] { combo.UserType(FromQt(text)); });
        });
        ForwardDoubleClicks(combo, widget, line);
    }
}

QWidget* MakeList(ui::ListBox& list, QWidget* parent) {
    auto* widget = new QListWidget(parent);
    // A click on a new entry changes the current row first; the click that
    // follows must not run the handler a second time.
    auto handled = std::make_shared<int>(-2);
    QObject::connect(widget, &QListWidget::currentRowChanged, widget, [&list, widget, handled](int row) {
        if (row < 0) return;
        *handled = row;
        Act(list, widget, [&] { list.UserClickItem(row, CtrlHeld()); });
    });
    QObject::connect(widget, &QListWidget::itemClicked, widget, [&list, widget, handled](QListWidgetItem* item) {
        const int row = widget->row(item);
        if (row == *handled) {
            *handled = -2;
            return;
        }
        Act(list, widget, [&] { list.UserClickItem(row, CtrlHeld()); });
    });
    QObject::connect(widget, &QListWidget::itemDoubleClicked, widget, [&list, widget](QListWidgetItem* item) {
        const int row = widget->row(item);
        if (auto* directories = dynamic_cast<ui::DirectoryListBox*>(&list)) {
            Act(list, widget, [&] { directories->UserOpenItem(row); });
        } else {
            Act(list, widget, [&] { list.DblClick(); });
        }
    });
    return widget;
}

QWidget* MakeRadioGroup(ui::RadioGroup& radio, QWidget* parent) {
    auto* widget = new QGroupBox(parent);
    new QGridLayout(widget);
    auto* group = new QButtonGroup(widget);
    QObject::connect(group, &QButtonGroup::idClicked, widget, [&radio, widget](int id) {
        Act(radio, widget, [&] { radio.UserChoose(id); });
    });
    return widget;
}

QWidget* MakePageControl(ui::PageControl& pages, QWidget* parent) {
    auto* widget = new QTabWidget(parent);
    QObject::connect(widget, &QTabWidget::currentChanged, widget, [&pages, widget](int index) {
        if (index < 0 || index >= pages.PageCount()) return;
        Act(pages, widget, [&] { pages.UserChoosePage(*pages.Pages()[static_cast<std::size_t>(index)]); });
    });
    return widget;
}

QWidget* MakeTabSheet(ui::TabSheet& sheet, QWidget* parent) {
    auto* page = new QWidget;
    if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
        QSignalBlocker block(tabs);
        tabs->insertTab(sheet.PageIndex(), page, ToQt(sheet.Caption()));
    } else {
        page->setParent(parent);
    }
    return page;
}

QWidget* MakeGrid(ui::DBGrid& grid, QWidget* parent) {
    auto* widget = new QTableWidget(parent);
    widget->verticalHeader()->setVisible(false);
    QObject::connect(widget, &QTableWidget::cellClicked, widget, [&grid, widget](int row, int) {
        Act(grid, widget, [&] { grid.UserSelectRow(row); });
    });
    QObject::connect(widget, &QTableWidget::cellChanged, widget, [&grid, widget](int row, int column) {
        Act(grid, widget, [&] { grid.UserSetCell(row, column, FromQt(widget->item(row, column)->text())); });
    });
    return widget;
}

QFont FontOf(const ui::Font& font) {
    QFont qfont(ToQt(font.name));
    qfont.setPointSize(font.size > 0 ? font.size : 8);
    qfont.setBold(font.bold);
    if (font.fixedPitch) {
        qfont.setFamily("Monospace");
        qfont.setStyleHint(QFont::TypeWriter);
        qfont.setFixedPitch(true);
    }
    return qfont;
}

QColor ColorOf(ui::Color color) { return QColor(color.Red(), color.Green(), color.Blue()); }

// Where the cursor goes when the model's text replaces what a person is
// typing in (a refused character is taken out again): back by what the model
// did not take, so it stands where the typing began. -1 when the widget is
// not the one typed in.
int KeptCursor(QWidget* widget, int at, const QString& shown, const QString& text) {
    if (widget->window()->focusWidget() != widget) return -1;
    const int back = std::max(0, static_cast<int>(shown.size() - text.size()));
    return std::clamp(at - back, 0, static_cast<int>(text.size()));
}

QStringList TextsOf(const std::vector<std::string>& items) {
    QStringList texts;
    for (const std::string& item : items) texts << ToQt(item);
    return texts;
}

// The texts a list widget shows, as the model gave them. A list filled an
// entry at a time is told of every entry: set against these, each entry is
// one comparison of the model's own texts and one new item, where reading
// the widget's items back and rebuilding them would cost the whole list.
class ShownTexts : public QObject {
public:
    explicit ShownTexts(QObject* list) : QObject(list) { setObjectName(kName); }
    static std::vector<std::string>& Of(QListWidget* list) {
        auto* shown = static_cast<ShownTexts*>(list->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
        return (shown ? shown : new ShownTexts(list))->texts_;
    }

private:
    static constexpr const char* kName = "vt-shown-texts";
    std::vector<std::string> texts_;
};

// Gives the list the model's entries: entries added at the end are added
// alone; any other change rebuilds the list.
void SetItems(QListWidget* list, const std::vector<std::string>& items) {
    std::vector<std::string>& shown = ShownTexts::Of(list);
    if (shown == items) return;
    const bool appended = shown.size() < items.size() && std::equal(shown.begin(), shown.end(), items.begin());
    if (!appended) {
        list->clear();
        shown.clear();
    }
    list->addItems(TextsOf({items.begin() + static_cast<std::ptrdiff_t>(shown.size()), items.end()}));
    shown = items;
}

// Selects the entries the model selects, and only those, in one change of
// the selection: entry by entry, each change merges into the selection so
// far, and a long list would take time by the square of its length.
void SetSelection(QListWidget* list, const ui::ListBox& model) {
    QItemSelection selection;
    const int count = list->count();
    for (int first = 0; first < count; ++first) {
        if (!model.Selected(first)) continue;
        int last = first;
        while (last + 1 < count && model.Selected(last + 1)) ++last;
        selection.select(list->model()->index(first, 0), list->model()->index(last, 0));
        first = last;
    }
    list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// Gives the grid the model's cells, changing only the texts that differ: the
// cell a person is committing keeps its item, which its editor belongs to.
void SetCells(QTableWidget* table, const std::vector<std::string>& columns,
              const std::vector<std::vector<std::string>>& rows) {
    const QStringList headers = TextsOf(columns);
    table->setColumnCount(static_cast<int>(headers.size()));
    table->setRowCount(static_cast<int>(rows.size()));
    auto setText = [](QTableWidgetItem* item, const QString& text) {
        if (item->text() != text) item->setText(text);
    };
    for (int c = 0; c < headers.size(); ++c) {
        if (QTableWidgetItem* header = table->horizontalHeaderItem(c)) {
            setText(header, headers[c]);
        } else {
            table->setHorizontalHeaderItem(c, new QTableWidgetItem(headers[c]));
        }
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < headers.size(); ++c) {
            const auto column = static_cast<std::size_t>(c);
            const QString text = column < rows[r].size() ? ToQt(rows[r][column]) : QString();
            if (QTableWidgetItem* item = table->item(static_cast<int>(r), c)) {
                setText(item, text);
            } else {
                table->setItem(static_cast<int>(r), c, new QTableWidgetItem(text));
            }
        }
    }
}

}  // namespace

QWidget* MakeWidget(ui::Control& control, QWidget* parent) {
    QWidget* widget = nullptr;
    if (auto* button = dynamic_cast<ui::Button*>(&control)) {
        widget = MakeButton(*button, parent);
    } else if (auto* box = dynamic_cast<ui::CheckBox*>(&control)) {
        widget = MakeCheckBox(*box, parent);
    } else if (auto* text = dynamic_cast<ui::TextControl*>(&control)) {
        widget = MakeTextEdit(*text, parent);
    } else if (auto* list = dynamic_cast<ui::ListBox*>(&control)) {
        widget = MakeList(*list, parent);
    } else if (auto* radio = dynamic_cast<ui::RadioGroup*>(&control)) {
        widget = MakeRadioGroup(*radio, parent);
    } else if (auto* pages = dynamic_cast<ui::PageControl*>(&control)) {
        widget = MakePageControl(*pages, parent);
    } else if (auto* sheet = dynamic_cast<ui::TabSheet*>(&control)) {
        widget = MakeTabSheet(*sheet, parent);
    } else if (auto* grid = dynamic_cast<ui::DBGrid*>(&control)) {
        widget = MakeGrid(*grid, parent);
    } else if (dynamic_cast<ui::Label*>(&control)) {
        widget = new QLabel(parent);
    } else if (dynamic_cast<ui::GroupBox*>(&control)) {
        widget = new QGroupBox(parent);
    } else {
        widget = new QWidget(parent);
    }
    widget->setObjectName(ToQt(control.Name()));
    SyncItems(control, widget);
    SyncLook(control, widget);
    SyncContent(control, widget);
    return widget;
}

void SyncLook(ui::Control& control, QWidget* widget) {
    QSignalBlocker block(widget);
    const QString caption = ToQt(control.Caption());
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(caption);
        button->setDefault(static_cast<ui::Button&>(control).IsDefault());
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        box->setText(caption);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setTextFormat(Qt::PlainText);
        label->setText(ToQt(ui::StripAccelerators(control.Caption())));
        if (auto* plain = dynamic_cast<ui::Label*>(&control)) label->setWordWrap(plain->WordWrap());
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(ToQt(ui::StripAccelerators(control.Caption())));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        auto& model = static_cast<ui::Memo&>(control);
        memo->setReadOnly(model.ReadOnly());
        memo->setLineWrapMode(model.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        const ui::ScrollBars bars = model.GetScrollBars();
        const bool vertical = bars == ui::ScrollBars::Vertical || bars == ui::ScrollBars::Both;
        const bool horizontal = bars == ui::ScrollBars::Horizontal || bars == ui::ScrollBars::Both;
        memo->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        memo->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        auto& model = static_cast<ui::TextControl&>(control);
        line->setReadOnly(model.ReadOnly());
        line->setMaxLength(model.MaxLength() > 0 ? model.MaxLength() : kQtDefaultMaxLength);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        auto& model = static_cast<ui::ComboBox&>(control);
        combo->setEditable(model.Editable());
        ConnectComboEdit(model, combo);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        const bool multi = static_cast<ui::ListBox&>(control).MultiSelect();
        list->setSelectionMode(multi ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    }
    if (auto* sheet = dynamic_cast<ui::TabSheet*>(&control)) {
        if (auto* tabs = qobject_cast<QTabWidget*>(widget->parentWidget() ? widget->parentWidget()->parentWidget() : nullptr)) {
            QSignalBlocker blockTabs(tabs);
            const int index = tabs->indexOf(widget);
            tabs->setTabText(index, caption);
            tabs->setTabVisible(index, sheet->Visible());
            tabs->setTabEnabled(index, sheet->Enabled());
        }
    } else if (!widget->isWindow()) {
        widget->setVisible(control.Visible());
    }
    widget->setEnabled(control.Enabled());
    widget->setToolTip(ToQt(control.Hint()));
    widget->setFont(FontOf(control.GetFont()));
    QPalette palette = widget->palette();
    const QColor ink = ColorOf(control.GetFont().color);
    // The ink of the enabled states only, so disabled controls keep their grey text.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, ink);
        palette.setColor(group, QPalette::Text, ink);
        palette.setColor(group, QPalette::ButtonText, ink);
    }
    if (control.GetColor()) {
        palette.setColor(QPalette::Window, ColorOf(*control.GetColor()));
        palette.setColor(QPalette::Base, ColorOf(*control.GetColor()));
        palette.setColor(QPalette::Button, ColorOf(*control.GetColor()));
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

void SyncContent(ui::Control& control, QWidget* widget) {
    QSignalBlocker block(widget);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        // The widget shows lines without CR; what a person types comes back with LF.
        QString text = ToQt(static_cast<ui::Memo&>(control).Text());
        text.remove(QChar('\r'));
        if (const QString shown = memo->toPlainText(); shown != text) {
            const int at = KeptCursor(memo, memo->textCursor().position(), shown, text);
            memo->setPlainText(text);
            if (at >= 0) {
                QTextCursor cursor = memo->textCursor();
                cursor.setPosition(at);
                memo->setTextCursor(cursor);
            }
        }
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        const QString text = ToQt(static_cast<ui::TextControl&>(control).Text());
        if (const QString shown = line->text(); shown != text) {
            const int at = KeptCursor(line, line->cursorPosition(), shown, text);
            line->setText(text);
            if (at >= 0) line->setCursorPosition(at);
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        auto& model = static_cast<ui::ComboBox&>(control);
        if (combo->isEditable()) {
            // The current entry goes with the text: an editable combo box whose
            // text names another entry than its current one chooses that entry
            // when the focus leaves it, which no person did.
            QLineEdit* line = combo->lineEdit();
            QSignalBlocker blockLine(line);
            const QString text = ToQt(model.Text());
            if (combo->currentIndex() != model.ItemIndex()) {
                const int at = line->cursorPosition();  // where a person types
                combo->setCurrentIndex(model.ItemIndex());
                combo->setEditText(text);
                line->setCursorPosition(at);
            }
            if (combo->currentText() != text) combo->setEditText(text);
        } else {
            combo->setCurrentIndex(model.ItemIndex());
        }
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        box->setChecked(static_cast<ui::CheckBox&>(control).Checked());
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        auto& model = static_cast<ui::ListBox&>(control);
        list->setCurrentRow(model.ItemIndex(), QItemSelectionModel::NoUpdate);
        SetSelection(list, model);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        auto& model = static_cast<ui::PageControl&>(control);
        tabs->setCurrentIndex(model.ActivePageIndex());
    } else if (auto* group = qobject_cast<QGroupBox*>(widget); group && dynamic_cast<ui::RadioGroup*>(&control)) {
        auto& model = static_cast<ui::RadioGroup&>(control);
        const auto buttons = group->findChild<QButtonGroup*>()->buttons();
        for (QAbstractButton* button : buttons) {
            QSignalBlocker blockButton(button);
            button->setChecked(group->findChild<QButtonGroup*>()->id(button) == model.ItemIndex());
        }
    } else if (auto* table = qobject_cast<QTableWidget*>(widget)) {
        auto& grid = static_cast<ui::DBGrid&>(control);
        SetCells(table, grid.ColumnNames(), grid.ReadRows());
        if (grid.Row() >= 0) table->selectRow(grid.Row());
    }
}

void SyncItems(ui::Control& control, QWidget* widget) {
    QSignalBlocker block(widget);
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        SetItems(list, static_cast<ui::ListBox&>(control).Items.Items());
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const QStringList texts = TextsOf(static_cast<ui::ComboBox&>(control).Items.Items());
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
        if (shown != texts) {
            combo->clear();
            combo->addItems(texts);
        }
    } else if (auto* group = qobject_cast<QGroupBox*>(widget); group && dynamic_cast<ui::RadioGroup*>(&control)) {
        auto* buttons = group->findChild<QButtonGroup*>();
        for (QAbstractButton* button : buttons->buttons()) {
            buttons->removeButton(button);
            delete button;
        }
        const auto& radio = static_cast<ui::RadioGroup&>(control);
        const auto& items = radio.Items.Items();
        // The items fill the group's columns row by row.
        const int columns = std::max(1, radio.Columns());
        auto* grid = static_cast<QGridLayout*>(group->layout());
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto* button = new QRadioButton(ToQt(items[i]), group);
            grid->addWidget(button, static_cast<int>(i) / columns, static_cast<int>(i) % columns);
            buttons->addButton(button, static_cast<int>(i));
        }
    }
    SyncContent(control, widget);
}

}  // namespace vt::qt
