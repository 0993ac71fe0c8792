#include "window/main_window.h"

#include "commands/check.h"
#include "commands/create_grid.h"
#include "commands/messages.h"
#include "commands/open_grid.h"
#include "commands/progress.h"
#include "window/creation_grid.h"
#include "window/design.h"
#include "window/directory_list.h"
#include "window/help_window.h"
#include "window/solving_grid.h"
#include "window/texts.h"
#include "window/widgets.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QWindow>
#include <QTimer>

namespace {

// Colours of the designed window.
const QColor kWindowTeal(0, 192, 192);
const QColor kBlue(0, 0, 255);
const QColor kNavy(0, 0, 128);
const QColor kSelectedNavy(0, 0, 160);
const QColor kYellow(255, 255, 0);
const QColor kGridBlue(0, 0, 192);
const QColor kResultGreen(0, 255, 0);
const QColor kResultRed(255, 0, 0);

const QString kSans = QStringLiteral("MS Sans Serif");

// The cells lie on a 240-twip pitch; drawn 225 wide with the panel's blue between them,
// which makes the grid lines, and centred in the 3495-twip panel.
constexpr int kCellPitch = 240;
constexpr int kCellSize = 225;
constexpr int kGridMargin = 67;
constexpr int kGridLeft = 2760;
constexpr int kGridTop = 1920;
constexpr int kGridSide = 3495;

void setColours(QWidget* widget, const QColor& text, const QColor& background = QColor())
{
    QPalette colours = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::WindowText, text);
        colours.setColor(group, QPalette::Text, text);
        colours.setColor(group, QPalette::ButtonText, text);
        if (background.isValid()) {
            colours.setColor(group, QPalette::Window, background);
            colours.setColor(group, QPalette::Base, background);
        }
    }
    widget->setPalette(colours);
    if (background.isValid())
        widget->setAutoFillBackground(true);
}

// A panel shows `colour` around its controls, which inherit a white base and black text:
// text boxes and lists stay white, and 392 cells need no palette of their own until they
// change colour.
void setPanelColour(QWidget* panel, const QColor& colour)
{
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, colour);
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    panel->setPalette(colours);
    panel->setAutoFillBackground(true);
}

template <typename T>
T* named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QLabel* titleLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect)
{
    auto* label = named(new QLabel(text, parent), name);
    design::place(label, rect);
    design::setFont(label, kSans, 12, true);
    setColours(label, kBlue);
    return label;
}

QListWidget* definitionList(QWidget* parent, const QString& name, const QRect& rect)
{
    auto* list = named(new QListWidget(parent), name);
    design::place(list, rect);
    design::setFont(list, kSans, 9.75, true);
    setColours(list, kYellow, kNavy);
    // One line high, the list is all selection: keep its navy and yellow when it follows a cell.
    QPalette colours = list->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight, kSelectedNavy);
        colours.setColor(group, QPalette::HighlightedText, kYellow);
    }
    list->setPalette(colours);
    // The scroll bar's buttons stay light: its arrows drawn navy rather than in the list's
    // yellow, which hardly shows on them.
    QPalette bar = list->verticalScrollBar()->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        bar.setColor(group, QPalette::ButtonText, kNavy);
        bar.setColor(group, QPalette::WindowText, kNavy);
    }
    list->verticalScrollBar()->setPalette(bar);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setUniformItemSizes(true);
    list->setFocusPolicy(Qt::NoFocus);
    return list;
}

WrapButton* commandButton(QWidget* parent, const QString& name, const QString& text, const QRect& rect, bool italic = true)
{
    auto* button = named(new WrapButton(text, parent), name);
    design::place(button, rect);
    design::setFont(button, kSans, 8.25, true, italic);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

PictureBox* picture(QWidget* parent, const QString& name, const QString& resource, const QRect& rect)
{
    auto* box = named(new PictureBox(QStringLiteral(":/resources/") + resource, parent), name);
    design::place(box, rect);
    return box;
}

QLabel* panelLabel(QWidget* parent, const QString& name, qreal points, const QRect& rect)
{
    auto* label = named(new QLabel(parent), name);
    design::place(label, rect);
    design::setFont(label, kSans, points, true);
    setColours(label, kYellow, kNavy);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect)
{
    auto* label = named(new QLabel(text, parent), name);
    design::place(label, rect);
    design::setFont(label, kSans, 8.25, true);
    return label;
}

QRect cellRect(int index)
{
    return QRect(kGridMargin + kCellPitch * grid::columnOf(index),
                 kGridMargin + kCellPitch * grid::rowOf(index), kCellSize, kCellSize);
}

}  // namespace

MainWindow::MainWindow(const QString& programDirectory, QWidget* parent)
    : QMainWindow(parent),
      m_programDirectory(QDir::cleanPath(programDirectory.isEmpty() ? QCoreApplication::applicationDirPath()
                                                                    : QDir(programDirectory).absolutePath()))
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(texts::windowCaption());
    setWindowIcon(QIcon(QStringLiteral(":/resources/window_icon.svg")));
    resize(9465 / design::kTwipsPerPixel, 6090 / design::kTwipsPerPixel);
    m_helpFile = QDir(m_programDirectory).filePath(texts::helpFileName());
    buildControls();
    buildMenus();
    wireEvents();
    setTabOrder();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls()
{
    m_stage = named(new design::Stage(this), QStringLiteral("Stage"));
    setPanelColour(m_stage, kWindowTeal);
    setCentralWidget(m_stage);
    QWidget* s = m_stage;
    Controls& c = ui;

    // Created back to front: where controls overlap, the later one lies in front.
    c.Shape1 = named(new Outline(kNavy, 3, s), QStringLiteral("Shape1"));
    design::place(c.Shape1, QRect(120, 1800, 2175, 3615));

    c.Label2 = titleLabel(s, QStringLiteral("Label2"), texts::horizontales(), QRect(720, 240, 2415, 255));
    c.List1 = definitionList(s, QStringLiteral("List1"), QRect(120, 600, 9255, 300));
    c.Label3 = titleLabel(s, QStringLiteral("Label3"), texts::verticales(), QRect(720, 840, 2415, 255));
    c.List2 = definitionList(s, QStringLiteral("List2"), QRect(120, 1200, 9255, 300));

    c.Label7 = named(new QLabel(texts::definitions(), s), QStringLiteral("Label7"));
    design::place(c.Label7, QRect(3240, 120, 2655, 375));
    design::setFont(c.Label7, QStringLiteral("Arial Alternative"), 14.25, true, true);
    setColours(c.Label7, kBlue);
    c.Cache = named(new SpotLabel(s), QStringLiteral("Caché"));
    design::place(c.Cache, QRect(5040, 120, 255, 255));

    c.Command8 = named(new QPushButton(s), QStringLiteral("Command8"));
    design::place(c.Command8, QRect(240, 1920, 495, 495));
    c.Command8->setFocusPolicy(Qt::TabFocus);
    c.PictV = picture(s, QStringLiteral("PictV"), QStringLiteral("hand_down.svg"), QRect(360, 2040, 255, 255));
    c.PictH = picture(s, QStringLiteral("PictH"), QStringLiteral("hand_right.svg"), QRect(360, 2040, 255, 255));
    c.Command6 = commandButton(s, QStringLiteral("Command6"), grid::captionOf(grid::Direction::Horizontal),
                               QRect(720, 1920, 1455, 495));

    c.Cmd3 = commandButton(s, QStringLiteral("Cmd3"), texts::saveCaption(), QRect(240, 2520, 1935, 375));
    c.Picture3 = picture(s, QStringLiteral("Picture3"), QStringLiteral("save.svg"), QRect(360, 2560, 285, 240));
    c.Command7 = commandButton(s, QStringLiteral("Command7"), texts::createCaption(), QRect(240, 3000, 1935, 375));
    c.Picture2 = picture(s, QStringLiteral("Picture2"), QStringLiteral("create.svg"), QRect(360, 3040, 255, 210));
    c.Command1 = commandButton(s, QStringLiteral("Command1"), texts::checkCaption(), QRect(240, 3480, 1935, 375));
    c.Picture5 = picture(s, QStringLiteral("Picture5"), QStringLiteral("check.svg"), QRect(360, 3520, 255, 210));
    c.Command3 = commandButton(s, QStringLiteral("Command3"), texts::resumeCaption(), QRect(240, 3960, 1935, 375), false);
    c.Picture1 = picture(s, QStringLiteral("Picture1"), QStringLiteral("resume.svg"), QRect(360, 4000, 210, 210));
    c.Command4 = commandButton(s, QStringLiteral("Command4"), texts::helpCaption(), QRect(240, 4440, 1935, 375));
    c.Picture6 = picture(s, QStringLiteral("Picture6"), QStringLiteral("help.svg"), QRect(360, 4480, 255, 240));
    c.Command9 = commandButton(s, QStringLiteral("Command9"), texts::quitCaption(), QRect(240, 4920, 1935, 375));
    c.Picture4 = picture(s, QStringLiteral("Picture4"), QStringLiteral("quit.svg"), QRect(360, 4960, 255, 255));

    // The grid area: the cover, then the two panels over it.
    c.Label4 = named(new ColumnLetters(texts::columnLetters(), s), QStringLiteral("Label4"));
    design::place(c.Label4, QRect(kGridLeft, 1680, kGridSide, 255));
    design::setFont(c.Label4, kSans, 8.25, true);
    c.Label4->setColumns(double(kGridMargin + kCellSize / 2.0) / kGridSide, double(kCellPitch) / kGridSide);
    c.Label4->hide();
    for (int row = 0; row < grid::kRows; ++row) {
        QLabel* label = plainLabel(s, QStringLiteral("Label_%1").arg(row), QString::number(row + 1),
                                   QRect(2400, kGridTop + kGridMargin + kCellPitch * row + (kCellSize - 255) / 2, 255, 255));
        label->setAlignment(Qt::AlignCenter);
        label->hide();
        c.Label.at(std::size_t(row)) = label;
    }
    c.Image2 = picture(s, QStringLiteral("Image2"), QStringLiteral("cover.svg"), QRect(kGridLeft, kGridTop, kGridSide, kGridSide));
    c.Image2->setFramed(true);

    c.Cadre2 = named(new QFrame(s), QStringLiteral("Cadre2"));
    design::place(c.Cadre2, QRect(kGridLeft, kGridTop, kGridSide, kGridSide));
    setPanelColour(c.Cadre2, kGridBlue);
    c.Cadre2->hide();
    m_cos = new SolvingGrid(*this, c.Cadre2);
    c.cadre1 = named(new QFrame(s), QStringLiteral("cadre1"));
    design::place(c.cadre1, QRect(kGridLeft, kGridTop, kGridSide, kGridSide));
    setPanelColour(c.cadre1, kWindowTeal);
    c.cadre1->setFocusPolicy(Qt::TabFocus);
    c.cadre1->hide();
    m_cas = new CreationGrid(*this, c.cadre1);
    for (int i = 0; i < grid::kCellCount; ++i) {
        for (GridCell* cell : {m_cos->cell(i), m_cas->cell(i)}) {
            design::place(cell, cellRect(i));
            design::setFont(cell, kSans, 8.25, true);
        }
    }

    c.Label6 = named(new QLabel(s), QStringLiteral("Label6"));
    design::placeSizedToContents(c.Label6, QRect(kGridLeft, 5520, kGridSide, 0));
    design::setFont(c.Label6, kSans, 12, true);
    setColours(c.Label6, kResultRed, kResultGreen);
    c.Label6->setFrameShape(QFrame::Box);
    c.Label6->setAlignment(Qt::AlignCenter);
    c.Label6->setMargin(2);
    c.Label6->hide();

    // The chooser.
    c.Frame1 = named(new QGroupBox(s), QStringLiteral("Frame1"));
    design::place(c.Frame1, QRect(7080, 1680, 1935, 4095));
    QWidget* f = c.Frame1;
    c.Dir1 = named(new DirectoryList(f), QStringLiteral("Dir1"));
    design::place(c.Dir1, QRect(120, 120, 1695, 1155));
    design::setFont(c.Dir1, kSans, 8.25, false);
    c.Drive1 = named(new QComboBox(f), QStringLiteral("Drive1"));
    design::place(c.Drive1, QRect(120, 120, 1695, 315));
    c.Drive1->hide();  // no drive letters here
    c.File1 = named(new QListWidget(f), QStringLiteral("File1"));
    design::place(c.File1, QRect(120, 1320, 1695, 1230));
    design::setFont(c.File1, kSans, 8.25, true);
    setColours(c.File1, kBlue);
    c.File1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Measuring every name of a large directory at each refresh would cost more than listing it.
    c.File1->setUniformItemSizes(true);
    c.Label5 = plainLabel(f, QStringLiteral("Label5"), texts::gridShown(), QRect(120, 2520, 1695, 255));
    c.Label5->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    c.Label1 = panelLabel(f, QStringLiteral("Label1"), 8.25, QRect(120, 2760, 1695, 375));
    c.Label9 = panelLabel(f, QStringLiteral("Label9"), 9.75, QRect(120, 2760, 1695, 375));
    c.Label12 = plainLabel(f, QStringLiteral("Label12"), texts::levelTitle(), QRect(120, 3120, 1695, 255));
    c.Label12->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    c.Label8 = panelLabel(f, QStringLiteral("Label8"), 8.25, QRect(120, 3360, 1695, 615));

    c.Command2 = named(new QPushButton(texts::newGridCaption(), s), QStringLiteral("Command2"));
    design::place(c.Command2, QRect(7560, 0, 1455, 255));
    c.Command2->hide();
    c.Command5 = named(new QPushButton(texts::fullGridCaption(), s), QStringLiteral("Command5"));
    design::place(c.Command5, QRect(7800, 120, 1215, 255));
    c.Command5->hide();
    c.Label11 = named(new QLabel(texts::label11Start(), s), QStringLiteral("Label11"));
    design::place(c.Label11, QRect(7560, 360, 1455, 255));
    c.Label11->hide();

    // The definitions editor lies over the titles and lists while it is shown.
    c.Text1 = named(new QPlainTextEdit(s), QStringLiteral("Text1"));
    design::place(c.Text1, QRect(120, 0, 9255, 1455));
    design::setFont(c.Text1, kSans, 8.25, false);
    c.Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    c.Text1->setPlainText(QString(commands::definitionsTemplate()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    c.Text1->hide();
    c.Text1->installEventFilter(this);
}

void MainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(texts::menuFile());
    file->setObjectName(QStringLiteral("MnuFichier"));
    ui.MnuQuitter = file->addAction(texts::menuQuit());
    ui.MnuQuitter->setObjectName(QStringLiteral("MnuQuitter"));
    ui.MnuQuitter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* edit = menuBar()->addMenu(texts::menuEdit());
    edit->setObjectName(QStringLiteral("MnuEdit"));
    ui.MnuControl = edit->addAction(texts::menuCheck());
    ui.MnuControl->setObjectName(QStringLiteral("MnuControl"));
    ui.MnuControl->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    ui.MnuEnregistre = edit->addAction(texts::menuSave());
    ui.MnuEnregistre->setObjectName(QStringLiteral("MnuEnregistre"));
    ui.MnuEnregistre->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    ui.MnuCreer = edit->addAction(texts::menuCreate());
    ui.MnuCreer->setObjectName(QStringLiteral("MnuCréer"));
    ui.MnuCreer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    edit->addSeparator()->setObjectName(QStringLiteral("Séparation"));
    ui.MnuGrille = edit->addAction(texts::menuResume());
    ui.MnuGrille->setObjectName(QStringLiteral("MnuGrille"));

    ui.MnuHelp = menuBar()->addMenu(texts::menuHelp());
    ui.MnuHelp->setObjectName(QStringLiteral("MnuHelp"));
    ui.MnuSommaire = ui.MnuHelp->addAction(texts::menuHelpContents());
    ui.MnuSommaire->setObjectName(QStringLiteral("MnuSommaire"));
    ui.MnuSommaire->setProperty("helpTopic", 110);
    ui.A_Propos = ui.MnuHelp->addAction(texts::menuAbout());
    ui.A_Propos->setObjectName(QStringLiteral("A_Propos"));
    ui.A_Propos->setProperty("helpTopic", 120);
    // F1 on a highlighted entry opens that entry's topic.
    ui.MnuHelp->installEventFilter(this);
}

void MainWindow::wireEvents()
{
    const auto onClick = [this](QObject* sender, auto slot) {
        if (auto* button = qobject_cast<QPushButton*>(sender))
            connect(button, &QPushButton::clicked, this, slot);
        else if (auto* box = qobject_cast<PictureBox*>(sender))
            connect(box, &PictureBox::clicked, this, slot);
    };
    const auto quitSlot = [this] { quit(); };
    const auto helpSlot = [this] { showHelp(110); };
    // The check icon lies outside its button: it follows the button's state while a grid is
    // being created.
    const auto checkSlot = [this] {
        if (ui.Command1->isEnabled())
            commands::check(*this);
    };
    const auto resumeSlot = [this] { commands::resume(*this); };
    const auto saveSlot = [this] { commands::save(*this); };
    const auto createSlot = [this] { commands::startCreating(*this); };
    const auto modeSlot = [this] { nextDirectionMode(); };

    for (QObject* o : {static_cast<QObject*>(ui.Command9), static_cast<QObject*>(ui.Picture4)})
        onClick(o, quitSlot);
    for (QObject* o : {static_cast<QObject*>(ui.Command4), static_cast<QObject*>(ui.Picture6)})
        onClick(o, helpSlot);
    for (QObject* o : {static_cast<QObject*>(ui.Command1), static_cast<QObject*>(ui.Picture5)})
        onClick(o, checkSlot);
    for (QObject* o : {static_cast<QObject*>(ui.Command3), static_cast<QObject*>(ui.Picture1)})
        onClick(o, resumeSlot);
    for (QObject* o : {static_cast<QObject*>(ui.Cmd3), static_cast<QObject*>(ui.Picture3)})
        onClick(o, saveSlot);
    onClick(ui.Command7, createSlot);
    for (QObject* o : {static_cast<QObject*>(ui.Command6), static_cast<QObject*>(ui.Command8),
                       static_cast<QObject*>(ui.PictH), static_cast<QObject*>(ui.PictV)})
        onClick(o, modeSlot);

    connect(ui.MnuQuitter, &QAction::triggered, this, quitSlot);
    connect(ui.MnuControl, &QAction::triggered, this, checkSlot);
    // The menu entry runs the same save as the button, as its caption promises.
    connect(ui.MnuEnregistre, &QAction::triggered, this, saveSlot);
    connect(ui.MnuCreer, &QAction::triggered, this, createSlot);
    connect(ui.MnuGrille, &QAction::triggered, this, resumeSlot);
    connect(ui.MnuSommaire, &QAction::triggered, this, [this] { showHelp(110); });
    connect(ui.A_Propos, &QAction::triggered, this, [this] { showHelp(120); });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { showHelp(m_helpTopic); });

    connect(ui.Image2, &PictureBox::clicked, this, &MainWindow::hideCover);
    connect(m_stage, &design::Stage::backgroundDoubleClicked, this, &MainWindow::hideCover);
    connect(ui.Cache, &SpotLabel::doubleClicked, this, &MainWindow::answerSpot);

    connect(ui.Dir1, &DirectoryList::pathChanged, this, [this] {
        QDir::setCurrent(m_programDirectory);
        refreshFileList();
    });
    connect(ui.File1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { commands::openFromList(*this, item->text()); });
    ui.File1->installEventFilter(this);
    connect(ui.Command2, &QPushButton::clicked, this, [this] { commands::openForSolving(*this); });
    connect(ui.Command5, &QPushButton::clicked, this, [this] { commands::loadGridFile(*this); });
}

void MainWindow::setTabOrder()
{
    QWidget* previous = ui.File1;
    const auto chain = [&previous](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (int i = 0; i < grid::kCellCount; ++i)
        chain(m_cos->cell(i));
    chain(ui.cadre1);
    for (int i = 0; i < grid::kCellCount; ++i)
        chain(m_cas->cell(i));
    for (QWidget* w : std::initializer_list<QWidget*>{ui.Dir1, ui.Command8, ui.Command6, ui.Cmd3, ui.Command7,
                                                      ui.Command1, ui.Command3, ui.Command4, ui.Command9, ui.Text1})
        chain(w);
}

grid::Direction MainWindow::direction() const
{
    return grid::directionFromCaption(ui.Command6->text());
}

void MainWindow::nextDirectionMode()
{
    m_cos->clearGreen();
    const QString caption = ui.Command6->text();
    if (caption == grid::captionOf(grid::Direction::Horizontal)) {
        ui.Command6->setText(grid::captionOf(grid::Direction::Vertical));
        ui.PictH->hide();
        ui.PictV->show();
    } else if (caption == grid::captionOf(grid::Direction::Vertical)) {
        ui.Command6->setText(grid::captionOf(grid::Direction::None));
        ui.PictV->hide();
    } else if (caption.isEmpty()) {
        ui.Command6->setText(grid::captionOf(grid::Direction::Horizontal));
        ui.PictH->show();
    }
}

void MainWindow::showAtStart()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        showMaximized();
        return;
    }
    // The window manager puts a window back at the size and place it was mapped with: a
    // full-screen one would come back with its title bar above the screen.
    const QRect available = screen->availableGeometry();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, available.size() * 4 / 5, available));
    m_screenArea = available;
    showMaximized();
    windowHandle()->installEventFilter(this);
    // Without a window manager nothing gives the new window the keyboard.
    activateWindow();
}

void MainWindow::showHelp(int topic)
{
    m_helpFile = QDir(m_programDirectory).filePath(texts::helpFileName());
    m_helpTopic = topic;
    if (!m_help)
        m_help = new HelpWindow(this);
    if (!m_help->showTopic(m_helpFile, topic))
        messages::error(this, texts::helpMissing(QDir::toNativeSeparators(m_helpFile)), texts::applicationTitle());
}

void MainWindow::relayoutResult()
{
    ui.Label6->adjustSize();
    m_stage->relayout(ui.Label6);
}

void MainWindow::refreshFileList()
{
    ui.File1->clear();
    QDir directory(ui.Dir1->path());
    ui.File1->addItems(directory.entryList({texts::gridPattern()}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_started) {
        m_started = true;
        runStartup();
    }
}

void MainWindow::runStartup()
{
    const bool inProgramDirectory = QDir::setCurrent(m_programDirectory);
    if (inProgramDirectory) {
        ui.Dir1->setPath(m_programDirectory);
        refreshFileList();
        m_helpFile = QDir(m_programDirectory).filePath(texts::helpFileName());
    }
    ui.File1->setFocus(Qt::OtherFocusReason);
    if (inProgramDirectory && ui.File1->count() > 0) {
        ui.File1->setCurrentRow(0);
        return;
    }
    // After the window is painted, so that the message does not stand on an empty screen.
    QTimer::singleShot(0, this, [this] {
        messages::error(this, texts::startupError(), texts::startupErrorTitle());
    });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()
        && m_screenArea.isValid()) {
        // A window manager frames the window before it shows it: a window without a frame
        // at its first showing has nobody to maximise it, so it fills the screen itself.
        windowHandle()->removeEventFilter(this);
        if (windowHandle()->frameMargins().isNull() && size() != m_screenArea.size())
            setGeometry(m_screenArea);
        m_screenArea = QRect();
    } else if (watched == ui.File1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && ui.File1->currentItem()) {
            commands::openFromList(*this, ui.File1->currentItem()->text());
            return true;
        }
    } else if (watched == ui.MnuHelp && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && ui.MnuHelp->activeAction()) {
            const int topic = ui.MnuHelp->activeAction()->property("helpTopic").toInt();
            ui.MnuHelp->close();
            showHelp(topic);
            return true;
        }
    } else if (watched == ui.Text1 && event->type() == QEvent::ShortcutOverride) {
        // In the editor, Ctrl+C stays copy; saving, creating and quitting still reach the menu.
        auto* key = static_cast<QKeyEvent*>(event);
        if (GridCell::isWindowShortcut(*key) && key->key() != Qt::Key_C) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::hideCover()
{
    ui.Image2->hide();
    messages::exclamation(this, texts::coverHint(), texts::coverHintTitle());
}

void MainWindow::answerSpot()
{
    if (m_cos->cell(195)->text() == grid::blackMarker() || m_cos->cell(194)->text() == grid::blackMarker())
        commands::loadGridFile(*this);
}

void MainWindow::quit()
{
    close();
    QCoreApplication::quit();
}
