#include "window/main_window.h"

#include "commands/aids.h"
#include "commands/check.h"
#include "commands/create_grid.h"
#include "commands/open_grid.h"
#include "commands/open_path.h"
#include "commands/progress.h"
#include "commands/texts.h"
#include "grid/program_paths.h"
#include "window/accessible_names.h"
#include "window/author_desk.h"
#include "window/cell.h"
#include "window/colours.h"
#include "window/definition_tips.h"
#include "window/definitions_panel.h"
#include "window/design.h"
#include "window/directory_list.h"
#include "window/grid_view.h"
#include "window/help_window.h"
#include "window/layout.h"
#include "window/menu_entry.h"
#include "window/menu_scale.h"
#include "window/messages.h"
#include "window/open_file.h"
#include "window/preferences_dialog.h"
#include "window/progress_keeper.h"
#include "window/solve_clock.h"
#include "window/solver_status.h"
#include "window/solver_texts.h"
#include "window/widgets.h"
#include "window/workbench.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QToolTip>
#include <QWindow>
#include <QTimer>

#include <cmath>
#include <utility>

namespace {

// Label11 keeps its own name as its caption until the new grid has a name.
QString targetCaption(const std::optional<QString>& target)
{
    return target.value_or(QStringLiteral("Label11"));
}

// On a File1 item: its name is not UTF-8, so that it leads to no file once encoded again.
constexpr int kNameNotUtf8 = Qt::UserRole + 1;

template <typename T>
T* placed(T* widget, const QString& name)
{
    widget->setObjectName(name);
    layout::apply(widget);
    return widget;
}

QLabel* titleLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = placed(new QLabel(text, parent), name);
    colours::setColours(label, colours::kBlue);
    return label;
}

QListWidget* definitionList(QWidget* parent, const QString& name)
{
    auto* list = placed(new QListWidget(parent), name);
    colours::setDefinitionListColours(list);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setUniformItemSizes(true);
    list->setFocusPolicy(Qt::NoFocus);
    return list;
}

WrapButton* commandButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = placed(new WrapButton(text, parent), name);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

PictureBox* picture(QWidget* parent, const QString& name, const QString& resource)
{
    auto* box = placed(new PictureBox(QStringLiteral(":/resources/") + resource, parent), name);
    // Read back as pixels at the next start rather than parsed and drawn from SVG again.
    box->setKeptBetweenRuns(true);
    return box;
}

QLabel* panelLabel(QWidget* parent, const QString& name)
{
    auto* label = placed(new QLabel(parent), name);
    colours::setColours(label, colours::kYellow, colours::kNavy);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text)
{
    return placed(new QLabel(text, parent), name);
}

// The one-line list shows one whole line and nothing of the next, whichever font was found:
// its designed height only places its top.
void fitOneLine(QListWidget* list)
{
    const int line = list->count() > 0 ? list->sizeHintForRow(0) : list->fontMetrics().height();
    const int height = line + 2 * list->frameWidth();
    if (line > 0 && list->height() != height)
        list->resize(list->width(), height);
}

// Brings line `inView` to the top of the one-line list, and selects line `selected`.
void showLine(QListWidget* list, std::optional<int> inView, std::optional<int> selected)
{
    if (selected && *selected >= 0 && *selected < list->count())
        list->setCurrentRow(*selected);
    if (inView && *inView >= 0 && *inView < list->count())
        list->scrollToItem(list->item(*inView), QAbstractItemView::PositionAtTop);
}

}  // namespace

MainWindow::MainWindow(const QString& programDirectory, QWidget* parent)
    : QMainWindow(parent),
      m_programDirectory(QDir::cleanPath(programDirectory.isEmpty() ? QCoreApplication::applicationDirPath()
                                                                    : QDir(programDirectory).absolutePath())),
      m_user(this),
      m_context{m_game, m_user, m_programDirectory}
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(texts::windowCaption());
    resize(9465 / design::kTwipsPerPixel, 6090 / design::kTwipsPerPixel);
    m_helpFile = QDir(m_programDirectory).filePath(texts::helpFileName());
    buildControls();
    buildMenus();
    wireEvents();
    connectSessions();
    setTabOrder();
    buildComforts();
    accessible::nameControls(this);
    ui.Command6->setAccessibleName(accessible::directionName(m_game.solving().direction()));
    buildSolverAids();
    // The icon is drawn from SVG at every size the platform asks for: after the first frame.
    m_stage->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    // Before the sessions go: the clock, woken by the window closing, would ask for a keep.
    m_keeper->keepNow();
    delete m_keeper;
    delete m_status;
    delete m_clock;
}

void MainWindow::buildControls()
{
    m_stage = new design::Stage(this);
    m_stage->setObjectName(QStringLiteral("Stage"));
    colours::setPanelColour(m_stage, colours::kWindowTeal);
    setCentralWidget(m_stage);
    QWidget* s = m_stage;
    Controls& c = ui;

    // Created back to front: where controls overlap, the later one lies in front.
    c.Shape1 = placed(new Outline(colours::kNavy, 3, s), QStringLiteral("Shape1"));
    c.Label2 = titleLabel(s, QStringLiteral("Label2"), texts::horizontales());
    c.List1 = definitionList(s, QStringLiteral("List1"));
    c.Label3 = titleLabel(s, QStringLiteral("Label3"), texts::verticales());
    c.List1->raise();  // a list box lies in front of a label where they overlap
    c.List2 = definitionList(s, QStringLiteral("List2"));
    c.Label7 = titleLabel(s, QStringLiteral("Label7"), texts::definitions());
    c.Cache = placed(new SpotLabel(s), QStringLiteral("Caché"));

    c.Command8 = placed(new QPushButton(s), QStringLiteral("Command8"));
    c.Command8->setFocusPolicy(Qt::TabFocus);
    c.PictV = picture(s, QStringLiteral("PictV"), QStringLiteral("hand_down.svg"));
    c.PictH = picture(s, QStringLiteral("PictH"), QStringLiteral("hand_right.svg"));
    c.Command6 = commandButton(s, QStringLiteral("Command6"), grid::captionOf(grid::Direction::Horizontal));
    c.Cmd3 = commandButton(s, QStringLiteral("Cmd3"), texts::saveCaption());
    c.Picture3 = picture(s, QStringLiteral("Picture3"), QStringLiteral("save.svg"));
    c.Command7 = commandButton(s, QStringLiteral("Command7"), texts::createCaption());
    c.Picture2 = picture(s, QStringLiteral("Picture2"), QStringLiteral("create.svg"));
    c.Command1 = commandButton(s, QStringLiteral("Command1"), texts::checkCaption());
    c.Picture5 = picture(s, QStringLiteral("Picture5"), QStringLiteral("check.svg"));
    c.Command3 = commandButton(s, QStringLiteral("Command3"), texts::resumeCaption());
    c.Picture1 = picture(s, QStringLiteral("Picture1"), QStringLiteral("resume.svg"));
    c.Command4 = commandButton(s, QStringLiteral("Command4"), texts::helpCaption());
    c.Picture6 = picture(s, QStringLiteral("Picture6"), QStringLiteral("help.svg"));
    c.Command9 = commandButton(s, QStringLiteral("Command9"), texts::quitCaption());
    c.Picture4 = picture(s, QStringLiteral("Picture4"), QStringLiteral("quit.svg"));

    // The grid area: the cover, then the two panels over it.
    c.Label4 = placed(new ColumnLetters(texts::columnLetters(), s), QStringLiteral("Label4"));
    c.Label4->setColumns(layout::firstColumnCentre(), layout::columnPitch());
    c.Label4->hide();
    for (int row = 0; row < grid::kRows; ++row) {
        auto* label = new QLabel(QString::number(row + 1), s);
        label->setObjectName(QStringLiteral("Label_%1").arg(row));
        layout::placeRowLabel(label, row);
        label->setAlignment(Qt::AlignCenter);
        label->hide();
        c.Label.at(std::size_t(row)) = label;
    }
    c.Image2 = picture(s, QStringLiteral("Image2"), QStringLiteral("cover.svg"));
    c.Image2->setFramed(true);

    c.Cadre2 = placed(new QFrame(s), QStringLiteral("Cadre2"));
    colours::setPanelColour(c.Cadre2, colours::kGridBlue);
    c.Cadre2->hide();
    c.cadre1 = placed(new QFrame(s), QStringLiteral("cadre1"));
    colours::setPanelColour(c.cadre1, colours::kWindowTeal);
    c.cadre1->setFocusPolicy(Qt::TabFocus);
    c.cadre1->hide();

    c.Label6 = placed(new QLabel(s), QStringLiteral("Label6"));
    colours::setColours(c.Label6, colours::kResultRed, colours::kResultGreen);
    c.Label6->setFrameShape(QFrame::Box);
    c.Label6->setAlignment(Qt::AlignCenter);
    c.Label6->setMargin(2);
    c.Label6->hide();

    // The chooser.
    c.Frame1 = placed(new QGroupBox(s), QStringLiteral("Frame1"));
    QWidget* f = c.Frame1;
    c.Dir1 = placed(new DirectoryList(f), QStringLiteral("Dir1"));
    c.Drive1 = placed(new QComboBox(f), QStringLiteral("Drive1"));
    c.Drive1->hide();  // no drive letters here
    c.File1 = placed(new QListWidget(f), QStringLiteral("File1"));
    colours::setColours(c.File1, colours::kBlue);
    c.File1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Measuring every name of a large directory at each refresh would cost more than listing it.
    c.File1->setUniformItemSizes(true);
    c.Label5 = plainLabel(f, QStringLiteral("Label5"), texts::gridShown());
    c.Label5->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    c.Label1 = panelLabel(f, QStringLiteral("Label1"));
    c.Label9 = panelLabel(f, QStringLiteral("Label9"));
    c.Label12 = plainLabel(f, QStringLiteral("Label12"), texts::levelTitle());
    c.Label12->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    c.Label8 = panelLabel(f, QStringLiteral("Label8"));

    c.Command2 = placed(new QPushButton(texts::newGridCaption(), s), QStringLiteral("Command2"));
    c.Command2->hide();
    c.Command5 = placed(new QPushButton(texts::fullGridCaption(), s), QStringLiteral("Command5"));
    c.Command5->hide();
    c.Label11 = placed(new QLabel(targetCaption(m_game.authoring().targetPath()), s), QStringLiteral("Label11"));
    c.Label11->hide();

    // The definitions editor lies over the titles and lists while it is shown.
    c.Text1 = placed(new QPlainTextEdit(s), QStringLiteral("Text1"));
    c.Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    c.Text1->setPlainText(m_game.authoring().definitions());
    c.Text1->hide();
    c.Text1->installEventFilter(this);
}

GridView* MainWindow::makeGridView(session::CellBoard& board, QWidget* panel, const QString& prefix,
                                   QWidget* tabBefore, QWidget* tabAfter)
{
    // 196 line edits cost more than the rest of the window: made when first shown.
    auto* view = new GridView(board, panel, prefix);
    m_stage->relayoutChildren(panel);
    QWidget* previous = tabBefore;
    for (int i = 0; i < grid::kCellCount; ++i) {
        QWidget::setTabOrder(previous, view->cell(i));
        previous = view->cell(i);
    }
    QWidget::setTabOrder(previous, tabAfter);
    return view;
}

void MainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(texts::menuFile());
    file->setObjectName(QStringLiteral("MnuFichier"));
    ui.MnuImprimer = addMenuEntry(*file, texts::menuPrint(), QStringLiteral("MnuImprimer"),
                                  QKeySequence(Qt::CTRL | Qt::Key_P));
    ui.MnuExportPdf = addMenuEntry(*file, texts::menuExportPdf(), QStringLiteral("MnuExportPdf"));
    ui.MnuExportIpuz = addMenuEntry(*file, texts::menuExportIpuz(), QStringLiteral("MnuExportIpuz"));
    for (QAction* action : {ui.MnuImprimer, ui.MnuExportPdf, ui.MnuExportIpuz})
        action->setEnabled(false);  // until a grid is shown
    file->addSeparator();
    ui.MnuQuitter = addMenuEntry(*file, texts::menuQuit(), QStringLiteral("MnuQuitter"),
                                 QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* edit = menuBar()->addMenu(texts::menuEdit());
    edit->setObjectName(QStringLiteral("MnuEdit"));
    ui.MnuControl = addMenuEntry(*edit, texts::menuCheck(), QStringLiteral("MnuControl"),
                                 QKeySequence(Qt::CTRL | Qt::Key_C));
    ui.MnuEnregistre = addMenuEntry(*edit, texts::menuSave(), QStringLiteral("MnuEnregistre"),
                                    QKeySequence(Qt::CTRL | Qt::Key_E));
    ui.MnuCreer = addMenuEntry(*edit, texts::menuCreate(), QStringLiteral("MnuCréer"),
                               QKeySequence(Qt::CTRL | Qt::Key_R));
    edit->addSeparator()->setObjectName(QStringLiteral("Séparation"));
    ui.MnuGrille = addMenuEntry(*edit, texts::menuResume(), QStringLiteral("MnuGrille"));

    ui.MnuHelp = menuBar()->addMenu(texts::menuHelp());
    ui.MnuHelp->setObjectName(QStringLiteral("MnuHelp"));
    ui.MnuSommaire = addMenuEntry(*ui.MnuHelp, texts::menuHelpContents(), QStringLiteral("MnuSommaire"));
    ui.MnuSommaire->setProperty("helpTopic", 110);
    ui.A_Propos = addMenuEntry(*ui.MnuHelp, texts::menuAbout(), QStringLiteral("A_Propos"));
    ui.A_Propos->setProperty("helpTopic", 120);
    // F1 on a highlighted entry opens that entry's topic.
    ui.MnuHelp->installEventFilter(this);
}

void MainWindow::wireEvents()
{
    const auto onClick = [this](std::initializer_list<QObject*> senders, auto slot) {
        for (QObject* sender : senders) {
            if (auto* button = qobject_cast<QPushButton*>(sender))
                connect(button, &QPushButton::clicked, this, slot);
            else if (auto* box = qobject_cast<PictureBox*>(sender))
                connect(box, &PictureBox::clicked, this, slot);
        }
    };
    const auto quitSlot = [this] { quit(); };
    const auto helpSlot = [this] { showHelp(110); };
    const auto checkSlot = [this] { commands::check(m_context); };
    const auto resumeSlot = [this] { resume(); };
    const auto saveSlot = [this] { save(); };
    const auto createSlot = [this] { startCreating(); };
    const auto modeSlot = [this] { m_game.solving().nextDirection(); };

    onClick({ui.Command9, ui.Picture4}, quitSlot);
    onClick({ui.Command4, ui.Picture6}, helpSlot);
    onClick({ui.Command1, ui.Picture5}, checkSlot);
    onClick({ui.Command3, ui.Picture1}, resumeSlot);
    onClick({ui.Cmd3, ui.Picture3}, saveSlot);
    onClick({ui.Command7}, createSlot);
    onClick({ui.Command6, ui.Command8, ui.PictH, ui.PictV}, modeSlot);

    connect(ui.MnuQuitter, &QAction::triggered, this, quitSlot);
    connect(ui.MnuImprimer, &QAction::triggered, this, [this] {
        if (!m_printer)
            m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printGrid(this, exportSource(), m_printer.get());
    });
    connect(ui.MnuExportPdf, &QAction::triggered, this, [this] { exportPdf(this, exportSource()); });
    connect(ui.MnuExportIpuz, &QAction::triggered, this, [this] { exportIpuz(this, exportSource()); });
    connect(ui.MnuControl, &QAction::triggered, this, checkSlot);
    // The menu entry runs the same save as the button, as its caption promises.
    connect(ui.MnuEnregistre, &QAction::triggered, this, saveSlot);
    connect(ui.MnuCreer, &QAction::triggered, this, createSlot);
    connect(ui.MnuGrille, &QAction::triggered, this, resumeSlot);
    connect(ui.MnuSommaire, &QAction::triggered, this, [this] { showHelp(110); });
    connect(ui.A_Propos, &QAction::triggered, this, [this] { showHelp(120); });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { showHelp(m_helpTopic); });

    connect(ui.Image2, &PictureBox::clicked, this, [this] { commands::hideCover(m_context); });
    connect(m_stage, &design::Stage::backgroundDoubleClicked, this, [this] { commands::hideCover(m_context); });
    connect(ui.Cache, &SpotLabel::doubleClicked, this, [this] { commands::revealAnswers(m_context); });

    connect(ui.Dir1, &DirectoryList::pathChanged, this, [this] {
        QDir::setCurrent(m_programDirectory);
        refreshFileList();
    });
    connect(ui.Dir1, &DirectoryList::listingStarted, ui.File1, &QListWidget::clear);
    connect(ui.File1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { openFromList(item->text()); });
    ui.File1->installEventFilter(this);
    connect(ui.Command2, &QPushButton::clicked, this, [this] { commands::openForSolving(m_context); });
    connect(ui.Command5, &QPushButton::clicked, this, [this] { commands::loadGridFile(m_context); });
    connect(ui.Text1, &QPlainTextEdit::textChanged, this,
            [this] { m_game.authoring().setDefinitions(ui.Text1->toPlainText()); });
}

void MainWindow::connectSessions()
{
    session::SolvingSession& solving = m_game.solving();
    connect(&m_game, &session::Game::deskChanged, this, &MainWindow::showDesk);
    connect(&solving, &session::SolvingSession::sourceChanged, this, &MainWindow::showSource);
    connect(&solving, &session::SolvingSession::definitionsChanged, this, &MainWindow::showDefinitions);
    connect(&solving, &session::SolvingSession::definitionsSelected, this, &MainWindow::showSelectedDefinitions);
    connect(&solving, &session::SolvingSession::directionChanged, this, &MainWindow::showDirection);
    connect(&solving, &session::SolvingSession::resultChanged, this, &MainWindow::showResult);
    session::AuthoringSession& authoring = m_game.authoring();
    connect(&authoring, &session::AuthoringSession::definitionsChanged, this, [this] {
        if (ui.Text1->toPlainText() != m_game.authoring().definitions())
            ui.Text1->setPlainText(m_game.authoring().definitions());
    });
    connect(&authoring, &session::AuthoringSession::targetPathChanged, this,
            [this] { ui.Label11->setText(targetCaption(m_game.authoring().targetPath())); });
}

void MainWindow::setTabOrder()
{
    QWidget* previous = ui.File1;
    const auto chain = [&previous](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    // The cells of the two grids join the chain after File1 and after cadre1 once they exist.
    chain(ui.cadre1);
    for (QWidget* w : std::initializer_list<QWidget*>{ui.Dir1, ui.Command8, ui.Command6, ui.Cmd3, ui.Command7,
                                                      ui.Command1, ui.Command3, ui.Command4, ui.Command9, ui.Text1})
        chain(w);
}

void MainWindow::buildComforts()
{
    session::SolvingSession& solving = m_game.solving();
    auto* edit = menuBar()->findChild<QMenu*>(QStringLiteral("MnuEdit"));
    edit->addSeparator();
    ui.MnuAnnuler = addMenuEntry(*edit, texts::menuUndo(), QStringLiteral("MnuAnnuler"),
                                 QKeySequence(Qt::CTRL | Qt::Key_Z));
    ui.MnuRetablir = edit->addAction(texts::menuRedo());
    ui.MnuRetablir->setObjectName(QStringLiteral("MnuRetablir"));
    ui.MnuRetablir->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // While a grid is created, the author's steps; otherwise the solver's.
    m_workbench = new Workbench(m_context, *edit, this);
    connect(ui.MnuAnnuler, &QAction::triggered, this,
            [this] { m_workbench->servesCreation() ? m_workbench->undo() : m_game.solving().undo(); });
    connect(ui.MnuRetablir, &QAction::triggered, this,
            [this] { m_workbench->servesCreation() ? m_workbench->redo() : m_game.solving().redo(); });
    connect(m_workbench, &Workbench::historyChanged, this, &MainWindow::showHistory);
    connect(&solving, &session::SolvingSession::historyChanged, this, &MainWindow::showHistory);
    connect(&m_game, &session::Game::deskChanged, this, &MainWindow::showHistory);
    showHistory();

    // The panel shares the window with the stage, on its right, so that it never covers the grid.
    m_definitions = new DefinitionsPanel(m_game, this);
    addDockWidget(Qt::RightDockWidgetArea, m_definitions);
    m_definitions->hide();
    auto* view = new QMenu(texts::menuView(), menuBar());
    view->setObjectName(QStringLiteral("MnuAffichage"));
    menuBar()->insertMenu(ui.MnuHelp->menuAction(), view);
    ui.MnuDefinitions = m_definitions->toggleViewAction();
    ui.MnuDefinitions->setText(texts::menuAllDefinitions());
    ui.MnuDefinitions->setObjectName(QStringLiteral("MnuDefinitions"));
    view->addAction(ui.MnuDefinitions);
    new MenuScale(*this, *m_stage);
    connect(m_stage, &design::Stage::laidOut, this, &MainWindow::followScale);

    const auto tip = [](std::initializer_list<QWidget*> controls, const QString& text) {
        for (QWidget* control : controls)
            control->setToolTip(text);
    };
    tip({ui.Command8, ui.PictH, ui.PictV}, texts::tipDirectionChange());
    tip({ui.Cmd3, ui.Picture3}, texts::tipSave());
    tip({ui.Command7}, texts::tipCreate());
    tip({ui.Picture2}, texts::tipCreatePicture());
    tip({ui.Command1, ui.Picture5}, texts::tipCheck());
    tip({ui.Command3, ui.Picture1}, texts::tipResume());
    tip({ui.Command4, ui.Picture6}, texts::tipHelp());
    tip({ui.Command9, ui.Picture4}, texts::tipQuit());
    connect(&solving, &session::SolvingSession::directionChanged, this, &MainWindow::showDirectionTip);
    showDirectionTip();
}

void MainWindow::buildSolverAids()
{
    session::SolvingSession& solving = m_game.solving();
    auto* file = menuBar()->findChild<QMenu*>(QStringLiteral("MnuFichier"));
    ui.MnuOuvrir = addMenuEntry(*file, solverTexts::menuOpen(), QStringLiteral("MnuOuvrir"),
                                QKeySequence(Qt::CTRL | Qt::Key_O), ui.MnuImprimer);
    file->insertSeparator(ui.MnuImprimer);
    connect(ui.MnuOuvrir, &QAction::triggered, this, [this] {
        const QString path = openFile::askGridFile(this, ui.Dir1->path());
        if (!path.isEmpty())
            openGridAt(path);
    });

    auto* edit = menuBar()->findChild<QMenu*>(QStringLiteral("MnuEdit"));
    using Part = session::SolvingSession::Part;
    const auto aid = [this, edit](QAction*& action, const QString& name, const QString& text, auto run, Part part) {
        action = addMenuEntry(*edit, text, name, QKeySequence(), ui.MnuEnregistre);
        connect(action, &QAction::triggered, this, [this, run, part] { run(m_context, part); });
    };
    aid(ui.MnuControlerCase, QStringLiteral("MnuControlerCase"), solverTexts::menuCheckCell(), commands::checkPart,
        Part::Cell);
    aid(ui.MnuControlerMot, QStringLiteral("MnuControlerMot"), solverTexts::menuCheckWord(), commands::checkPart,
        Part::Word);
    aid(ui.MnuRevelerCase, QStringLiteral("MnuRevelerCase"), solverTexts::menuRevealCell(), commands::revealPart,
        Part::Cell);
    aid(ui.MnuRevelerMot, QStringLiteral("MnuRevelerMot"), solverTexts::menuRevealWord(), commands::revealPart,
        Part::Word);
    edit->insertSeparator(ui.MnuEnregistre);
    edit->addSeparator();
    ui.MnuPreferences = addMenuEntry(*edit, solverTexts::menuPreferences(), QStringLiteral("MnuPreferences"));
    connect(ui.MnuPreferences, &QAction::triggered, this, &MainWindow::editPreferences);

    m_clock = new SolveClock(this);
    m_status = new SolverStatus(solving, *m_clock, this);
    setStatusBar(m_status);
    auto* view = menuBar()->findChild<QMenu*>(QStringLiteral("MnuAffichage"));
    ui.MnuBarreEtat = addMenuEntry(*view, solverTexts::menuStatusBar(), QStringLiteral("MnuBarreEtat"));
    ui.MnuBarreEtat->setCheckable(true);
    connect(ui.MnuBarreEtat, &QAction::triggered, this, [this](bool shown) {
        Preferences preferences = m_preferences;
        preferences.statusBar = shown;
        changePreferences(preferences);
    });
    connect(&solving, &session::SolvingSession::letterTyped, m_clock, &SolveClock::start);
    connect(&solving, &session::SolvingSession::gridReset, m_clock, [this] { m_clock->reset(); });
    m_aidsNote = new AidsNote(solving, *m_clock, m_stage);
    m_keeper = new ProgressKeeper(m_context, *m_clock, this);
    // Gone to the background, the time counted so far is kept with the letters.
    connect(m_clock, &SolveClock::changed, m_keeper, [this] {
        if (!m_clock->isCounting() && m_clock->isStarted())
            m_keeper->keepNow();
    });

    definitionTips::showCutLines(ui.List1);
    definitionTips::showCutLines(ui.List2);
    applyPreferences(Preferences::load());
}

void MainWindow::editPreferences()
{
    PreferencesDialog dialog(m_preferences, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    messages::giveBackFocus(this);
    if (accepted)
        changePreferences(dialog.preferences());
}

void MainWindow::changePreferences(const Preferences& preferences)
{
    if (preferences == m_preferences)
        return;
    applyPreferences(preferences);
    if (!m_preferences.save())
        messages::error(this, solverTexts::preferencesNotSaved(QDir::toNativeSeparators(Preferences::filePath())),
                        texts::applicationTitle());
}

void MainWindow::applyPreferences(const Preferences& preferences)
{
    m_preferences = preferences;
    m_game.solving().setModernInput(preferences.modernInput);
    m_keeper->setKeepEachGrid(preferences.resumeEachGrid);
    m_status->setVisible(preferences.statusBar);
    ui.MnuBarreEtat->setChecked(preferences.statusBar);
    m_keeper->keepNow();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_preferences.askBeforeQuit && m_game.isSolving() && m_keeper->hasUnsavedLetters()
        && !messages::askYesNo(this, solverTexts::quitQuestion(), solverTexts::quitQuestionTitle())) {
        event->ignore();
        return;
    }
    m_keeper->keepNow();
    QMainWindow::closeEvent(event);
}

void MainWindow::showHistory()
{
    // Only the grid shown can be taken back.
    const bool solvingShown = m_game.desk().solvingGrid;
    ui.MnuAnnuler->setEnabled(m_workbench->canUndo() || (solvingShown && m_game.solving().canUndo()));
    ui.MnuRetablir->setEnabled(m_workbench->canRedo() || (solvingShown && m_game.solving().canRedo()));
}

void MainWindow::showDirectionTip()
{
    switch (m_game.solving().direction()) {
    case grid::Direction::Horizontal:
        ui.Command6->setToolTip(texts::tipHorizontal());
        break;
    case grid::Direction::Vertical:
        ui.Command6->setToolTip(texts::tipVertical());
        break;
    case grid::Direction::None:
        ui.Command6->setToolTip(texts::tipStill());
        break;
    }
}

void MainWindow::followScale()
{
    m_definitions->follow(*m_stage);
    fitOneLine(ui.List1);
    fitOneLine(ui.List2);
}

void MainWindow::showDesk()
{
    const session::Game::Desk& desk = m_game.desk();
    // The desk takes a column of its own: the chooser stays reachable beside it. Made at the
    // scale of that width, the creation grid and the desk are laid out once.
    m_stage->setDesignedWidth(design::kStageWidth + (desk.creationGrid ? layout::kDeskColumn : 0));
    if (desk.solvingGrid && !m_cos)
        m_cos = makeGridView(m_game.solving(), ui.Cadre2, QStringLiteral("cos_"), ui.File1, ui.cadre1);
    if (desk.creationGrid && !m_cas)
        m_cas = makeGridView(m_game.authoring(), ui.cadre1, QStringLiteral("cas_"), ui.cadre1, ui.Dir1);
    // The desk shows and hides itself with the creation grid from then on.
    if (desk.creationGrid && !m_authorDesk)
        m_authorDesk = new AuthorDesk(m_game, *m_cas, m_programDirectory, m_stage);
    ui.Image2->setVisible(desk.cover);
    ui.Cadre2->setVisible(desk.solvingGrid);
    if (desk.solvingGrid)
        ui.Cadre2->raise();
    // The desk names places by the coordinates: they show while a grid is created, too.
    const bool coordinates = desk.coordinates || desk.creationGrid;
    for (QLabel* label : ui.Label)
        label->setVisible(coordinates);
    ui.Label4->setVisible(coordinates);
    ui.cadre1->setVisible(desk.creationGrid);
    if (desk.creationGrid)
        ui.cadre1->raise();
    ui.Text1->setVisible(desk.editor);
    if (desk.editor)
        ui.Text1->raise();
    ui.Command1->setEnabled(!desk.checkLocked);
    ui.Command3->setEnabled(!desk.checkLocked);
    ui.MnuControl->setEnabled(!desk.checkLocked);
    for (QAction* action : {ui.MnuImprimer, ui.MnuExportPdf, ui.MnuExportIpuz})
        action->setEnabled(desk.solvingGrid);
    ui.Label6->raise();
}

void MainWindow::showSource()
{
    ui.Label1->setText(m_game.solving().path());
    ui.Label9->setText(m_game.solving().fileName());
}

void MainWindow::showDefinitions()
{
    const session::SolvingSession& solving = m_game.solving();
    ui.List1->clear();
    ui.List1->addItems(solving.across());
    ui.List2->clear();
    ui.List2->addItems(solving.down());
    fitOneLine(ui.List1);
    fitOneLine(ui.List2);
    ui.Label8->setText(solving.level());
}

void MainWindow::showSelectedDefinitions()
{
    const session::SolvingSession& solving = m_game.solving();
    showLine(ui.List1, solving.rowInView(), solving.selectedRow());
    showLine(ui.List2, solving.columnInView(), solving.selectedColumn());
}

void MainWindow::showDirection()
{
    const grid::Direction direction = m_game.solving().direction();
    ui.Command6->setText(grid::captionOf(direction));
    ui.Command6->setAccessibleName(accessible::directionName(direction));
    ui.PictH->setVisible(direction == grid::Direction::Horizontal);
    ui.PictV->setVisible(direction == grid::Direction::Vertical);
}

void MainWindow::showResult()
{
    const std::optional<int> errors = m_game.solving().result();
    if (!errors) {
        ui.Label6->hide();
        return;
    }
    ui.Label6->setText(*errors > 0 ? texts::checkErrors(*errors) : texts::checkBravo());
    ui.Label6->show();
    ui.Label6->raise();
    ui.Label6->adjustSize();
    m_stage->relayout(ui.Label6);
}

void MainWindow::openFromList(const QString& fileName)
{
    // Both ways of opening act on the current item.
    const QListWidgetItem* item = ui.File1->currentItem();
    if (item && item->text() == fileName && item->data(kNameNotUtf8).toBool()) {
        messages::error(this, texts::fileNameNotUtf8(), texts::openFileErrorTitle());
        return;
    }
    commands::openFromList(m_context, ui.Dir1->path(), fileName);
    m_keeper->takeUp();
}

void MainWindow::openGridAt(const QString& path)
{
    if (!commands::openGridAt(m_context, path))
        return;
    m_keeper->takeUp();
    const QFileInfo opened(path);
    // Chosen in the file list once its folder is listed, which a big folder is in the background.
    m_selectWhenListed = opened.fileName();
    ui.Dir1->setPath(opened.absolutePath());
    if (!ui.Dir1->isListing() && !m_selectWhenListed.isEmpty())
        selectListedFile(std::exchange(m_selectWhenListed, QString()));
}

void MainWindow::save()
{
    const commands::Saved saved = commands::save(m_context, ui.Dir1->path());
    if (saved == commands::Saved::Progress)
        m_keeper->markSaved();
    if (saved != commands::Saved::NewGrid)
        return;
    // The new grid shows in the file list at once when it went into the directory listed.
    const QFileInfo written(m_game.authoring().targetPath().value_or(QString()));
    if (QDir(written.absolutePath()) != QDir(ui.Dir1->path()))
        return;
    m_selectWhenListed = written.fileName();
    ui.Dir1->relist();
}

ExportSource MainWindow::exportSource() const
{
    const session::SolvingSession& solving = m_game.solving();
    ExportSource source;
    source.puzzle = solving.puzzle();
    // The solver's own letters: the "$" of black cells is no letter of his.
    for (int i = 0; i < grid::kCellCount; ++i)
        source.letters.append(solving.isBlack(i) ? QString() : solving.text(i));
    const QFileInfo file(solving.path());
    source.fileName = solving.fileName().isEmpty() ? file.fileName() : solving.fileName();
    source.directory = file.absolutePath();
    return source;
}

void MainWindow::selectListedFile(const QString& fileName)
{
    const QList<QListWidgetItem*> listed = ui.File1->findItems(fileName, Qt::MatchExactly);
    if (!listed.isEmpty())
        ui.File1->setCurrentItem(listed.first());
}

void MainWindow::resume()
{
    if (!commands::resume(m_context))
        return;
    // The file list highlights the grid taken up again when it lists it.
    const QFileInfo resumed(m_game.solving().path());
    if (QDir(resumed.absolutePath()) == QDir(ui.Dir1->path()))
        selectListedFile(resumed.fileName());
}

void MainWindow::startCreating()
{
    commands::startCreating(m_context, ui.Dir1->path());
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
    m_restoredArea = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, available.size() * 4 / 5, available);
    setGeometry(m_restoredArea);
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

void MainWindow::refreshFileList()
{
    ui.File1->clear();
    const QStringList& unopenable = ui.Dir1->unopenableGridFiles();
    for (const QString& name : ui.Dir1->gridFiles()) {
        auto* item = new QListWidgetItem(name, ui.File1);
        if (!unopenable.isEmpty() && unopenable.contains(name))
            item->setData(kNameNotUtf8, true);
    }
    if (!m_selectWhenListed.isEmpty())
        selectListedFile(std::exchange(m_selectWhenListed, QString()));
    if (!std::exchange(m_firstListing, false))
        return;
    if (ui.File1->count() > 0) {
        ui.File1->setCurrentRow(0);
        return;
    }
    // After the window is painted, so that the message does not stand on an empty screen.
    QTimer::singleShot(0, this, [this] {
        messages::error(this, texts::startupError(), texts::startupErrorTitle());
    });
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
    ui.File1->setFocus(Qt::OtherFocusReason);
    if (inProgramDirectory) {
        m_helpFile = QDir(m_programDirectory).filePath(texts::helpFileName());
        // The listing chooses the first grid, or says there is none.
        m_firstListing = true;
        // A system install lists the user's own copies of its grids, which exports and new
        // grids can be written beside.
        ui.Dir1->setPath(grid::gridDirectory(m_programDirectory));
        return;
    }
    // After the window is painted, so that the message does not stand on an empty screen.
    QTimer::singleShot(0, this, [this] {
        messages::error(this, texts::startupError(), texts::startupErrorTitle());
    });
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !m_withoutWindowManager || !m_restoredArea.isValid())
        return;
    // Once the platform has taken the new state, which would keep the old size otherwise.
    QTimer::singleShot(0, this, [this] {
        if (isMaximized()) {
            if (const QScreen* screen = this->screen())
                windowHandle()->setGeometry(screen->availableGeometry());
        } else if (!isMinimized() && !isFullScreen()) {
            windowHandle()->setGeometry(m_restoredArea);
        }
    });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_stage && event->type() == QEvent::Paint) {
        m_stage->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { setWindowIcon(QIcon(QStringLiteral(":/resources/window_icon.svg"))); });
        return false;
    }
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()
        && m_screenArea.isValid()) {
        // A window manager frames the window before it shows it: a window without a frame
        // at its first showing has nobody to maximise it, so it fills the screen itself.
        windowHandle()->removeEventFilter(this);
        m_withoutWindowManager = windowHandle()->frameMargins().isNull();
        // On the native window: the widget's own geometry would drop its maximised state.
        if (m_withoutWindowManager && size() != m_screenArea.size()) {
            // Not painted at the size it leaves: the first frame is the one at the screen's size.
            setUpdatesEnabled(false);
            const QSize grown = m_screenArea.size();
            auto* resized = new QObject(this);
            const auto paintAgain = [this, resized] {
                resized->deleteLater();
                setUpdatesEnabled(true);
            };
            connect(windowHandle(), &QWindow::heightChanged, resized, [this, grown, paintAgain] {
                if (windowHandle()->size() == grown)
                    paintAgain();
            });
            connect(windowHandle(), &QWindow::widthChanged, resized, [this, grown, paintAgain] {
                if (windowHandle()->size() == grown)
                    paintAgain();
            });
            // Should the platform keep the size, the window is painted at the one it has.
            QTimer::singleShot(500, resized, paintAgain);
            windowHandle()->setGeometry(m_screenArea);
            m_screenArea = QRect();
            return true;
        }
        m_screenArea = QRect();
    } else if (watched == ui.File1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && ui.File1->currentItem()) {
            openFromList(ui.File1->currentItem()->text());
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

void MainWindow::quit()
{
    // The quit question may keep the window open.
    if (close())
        QCoreApplication::quit();
}
