// The comparison window in its design state: every control with its name,
// place, size, caption, tooltip and settings; the menus; the focus order.

#include "app/frmmain.h"
#include "app/frmmain_side.h"
#include "app/rules.h"
#include "platform/formfont.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <array>

namespace {

// The client area's size in twips. buildLayout converts it to pixels with twipsToPixels and fixes
// the client at that size.
constexpr int kClientWidth = 12435;
constexpr int kClientHeight = 10380;

// Horizontal alignment of a label's caption; either choice is combined with top alignment.
enum Align { AlignLeft, AlignRight };

// Creates each control as a child of the client area, then names it and sets its geometry from a
// rectangle given in twips. Every call site therefore states its place in the same units as the
// window's size.
class Builder
{
public:
    explicit Builder(QWidget *client)
        : m_client(client)
    {
    }

    // The caption sits at the top of the label, at its left or right edge as align says.
    FormLabel *label(const char *name, int x, int y, int w, int h, const QString &caption,
                     Align align)
    {
        auto *l = new FormLabel(m_client);
        place(l, name, x, y, w, h);
        l->setText(caption);
        l->setAlignment((align == AlignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        return l;
    }

    // A value box defaults to 645 by 315 twips; rows that need another width pass it.
    ValueBox *box(const char *name, int x, int y, int w = 645, int h = 315)
    {
        auto *b = new ValueBox(m_client);
        place(b, name, x, y, w, h);
        return b;
    }

    // Every text pane has the same size, 4600 by 780 twips, so only its place is given.
    TextPane *pane(const char *name, int x, int y)
    {
        auto *p = new TextPane(m_client);
        place(p, name, x, y, 4600, 780);
        return p;
    }

    // The button keeps the form font unless bold is set, which gives it the bold form font. An
    // empty tooltip shows none.
    QPushButton *button(const char *name, int x, int y, int w, int h, const QString &caption,
                        bool bold, const QString &tooltip = QString())
    {
        auto *b = new FormButton(caption, m_client);
        place(b, name, x, y, w, h);
        if (bold)
            setFormFont(b, true);
        b->setToolTip(tooltip);
        return b;
    }

    // A small icon of 525 by 480 twips, with its tooltip and picture file set at once.
    IconBox *icon(const char *name, int x, int y, const QString &tooltip, const QString &picture)
    {
        auto *i = new IconBox(m_client);
        place(i, name, x, y, 525, 480);
        i->setToolTip(tooltip);
        i->setPictureFile(picture);
        return i;
    }

    // An aircraft picture of 3255 by 2895 twips; its image is not set here.
    PictureBox *picture(const char *name, int x, int y, const QString &tooltip)
    {
        auto *p = new PictureBox(m_client);
        place(p, name, x, y, 3255, 2895);
        p->setToolTip(tooltip);
        return p;
    }

    // Name lists have a fixed height of one row, 315 twips; only the width varies.
    NameList *nameList(const char *name, int x, int y, int w)
    {
        auto *n = new NameList(m_client);
        place(n, name, x, y, w, 315);
        return n;
    }

private:
    // The object name is copied from the C string here, so a caller may pass a short-lived buffer.
    void place(QWidget *w, const char *name, int x, int y, int width, int height)
    {
        w->setObjectName(QLatin1String(name));
        w->setGeometry(twipsRect(x, y, width, height));
    }

    QWidget *m_client;
};

} // namespace

// Builds every control in an order that fixes their default stacking, then restacks labels and
// pictures and sets the Tab order. The handlers are wired last, once every control they touch
// exists.
void frmMain::buildLayout()
{
    setWindowTitle(QStringLiteral("Tarvik 4.08"));
    setWindowIcon(pngIcon(QStringLiteral(":/icons/window.png")));
    // No maximise button: the client area has a fixed size.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // Every control below is a child of this client widget, not of the main window, so the menu
    // bar sits above all of them.
    m_client = new FormClient(this);
    m_client->setObjectName(QStringLiteral("frmMainClient"));
    // The client area is fixed in pixels; the constructor then fixes the window around it, menu
    // bar included.
    m_client->setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
    setCentralWidget(m_client);

    Builder b(m_client);
    Side &L = *m_left;
    Side &R = *m_right;
    // Only the left side gets a colon here; the right side's colon is left as the Side struct
    // makes it.
    L.isLeft = true;
    L.colon = QStringLiteral(":");
    R.isLeft = false;
    // Each side writes its ratios into the window's public fields through these pointers. The left
    // and right figures stay readable as sngPowerToWingAreaLeft and the like.
    L.sngPowerToWingArea = &sngPowerToWingAreaLeft;
    L.sngWeightToWingArea = &sngWeightToWingAreaLeft;
    R.sngPowerToWingArea = &sngPowerToWingAreaRight;
    R.sngWeightToWingArea = &sngWeightToWingAreaRight;

    // Top row.
    L.lblName = b.label("lblNameLeft", 0, 420, 700, 315, QStringLiteral("Name:"), AlignRight);
    L.cmbName = b.nameList("cmbNameLeft", 720, 420, 3495);
    // Design-state text: the left name box starts out showing its own object name.
    L.cmbName->setEditText(QStringLiteral("cmbNameLeft"));
    L.cmdMatch = b.button("cmdMatchLeft", 4440, 420, 855, 315, QStringLiteral("Match >"), true);
    cmdShowAdvantages = b.button("cmdShowAdvantages", 5400, 420, 1695, 315,
                                 QStringLiteral("Show Advantages"), true);
    R.cmdMatch = b.button("cmdMatchRight", 7200, 420, 855, 315, QStringLiteral("< Match"), true);
    R.cmbName = b.nameList("cmbNameRight", 8280, 420, 3375);
    R.lblName = b.label("lblNameRight", 11715, 420, 555, 315, QStringLiteral("Name"), AlignLeft);
    // A twin of lblNameRight in the same place; nothing refers to it.
    b.label("Label2", 11715, 420, 495, 315, QStringLiteral("Name"), AlignLeft);

    // Outer rows.
    L.lblType = b.label("lblTypeLeft", 0, 855, 700, 315, QStringLiteral("Type:"), AlignRight);
    // The outer rows mirror each other: left boxes start at 750, and right boxes end at 11655,
    // just before the right labels at 11715.
    L.txtType = b.box("txtTypeLeft", 750, 860, 3055);
    R.txtType = b.box("txtTypeRight", 8600, 860, 3055);
    R.lblType = b.label("lblTypeRight", 11715, 855, 555, 315, QStringLiteral("Type"), AlignLeft);
    L.lblCountry = b.label("lblCountryLeft", 0, 1320, 700, 315, QStringLiteral("Country:"), AlignRight);
    L.txtCountry = b.box("txtCountryLeft", 750, 1320, 1815);
    R.txtCountry = b.box("txtCountryRight", 9840, 1320, 1815);
    R.lblCountry = b.label("lblCountryRight", 11715, 1320, 780, 315, QStringLiteral("Country"), AlignLeft);
    L.lblYear = b.label("lblYearLeft", 0, 1785, 700, 315, QStringLiteral("Year:"), AlignRight);
    L.txtYear = b.box("txtYearLeft", 750, 1790, 1815);
    R.txtYear = b.box("txtYearRight", 9840, 1790, 1815);
    R.lblYear = b.label("lblYearRight", 11715, 1785, 555, 315, QStringLiteral("Year"), AlignLeft);
    L.lblEngine = b.label("lblEngineLeft", 0, 2220, 700, 315, QStringLiteral("Engine:"), AlignRight);
    L.txtEngine = b.box("txtEngineLeft", 750, 2220, 2955);
    R.txtEngine = b.box("txtEngineRight", 8700, 2220, 2955);
    R.lblEngine = b.label("lblEngineRight", 11715, 2220, 660, 315, QStringLiteral("Engine"), AlignLeft);

    // Flyable marks and pictures.
    const QString flyable = QStringLiteral("Aircraft is player-flyable in-game");
    const QString flyableIcon = QStringLiteral(":/icons/flyable.png");
    L.Picture = b.icon("PictureLeft", 2880, 1320, flyable, flyableIcon);
    R.Picture = b.icon("PictureRight", 9000, 1320, flyable, flyableIcon);
    {
        // Only the right flyable icon paints a background, filled with the palette's Base colour
        // instead of the window colour.
        R.Picture->setAutoFillBackground(true);
        QPalette p = R.Picture->palette();
        p.setColor(QPalette::Window, p.color(QPalette::Base));
        R.Picture->setPalette(p);
    }
    const QString pictureTip = QStringLiteral(
        "Click on the picture to show/hide the aircraft's main in-game features.");
    L.image = b.picture("imageLeft", 120, 2685, pictureTip);
    R.image = b.picture("imageRight", 9050, 2685, pictureTip);

    // Feature icons, in the order of the record's feature flags.
    struct Feature
    {
        const char *left;
        int leftX;
        const char *right;
        int rightX;
        const char *tooltip;
        const char *icon;
    };
    // Left icons start at x 50 and right ones at 9000, about 472 to 478 twips apart, all on the
    // row at y 5280.
    static const Feature kFeatures[7] = {
        {"PictureExtinguisherLeft", 50, "PictureExtinguisherRight", 9000,
         "Fire extinguishers fitted", ":/icons/feature_extinguisher.png"},
        {"PictureGunsightLeft", 522, "PictureGunsightRight", 9478,
         "Lead/CCIP computing gun sight fitted ", ":/icons/feature_gunsight.png"},
        {"PictureFeatherPropLeft", 994, "PictureFeatherPropRight", 9956,
         "Propellers can be feathered", ":/icons/feature_featherprop.png"},
        {"PictureSlidingCanopyleft", 1466, "PictureSlidingCanopyRight", 10434,
         "Aircraft has a sliding canopy in-game", ":/icons/feature_canopy.png"},
        {"PictureEjectorSeatLeft", 1938, "PictureEjectorSeatRight", 10912,
         "Ejector seat  fitted", ":/icons/feature_ejectorseat.png"},
        {"PictureRearMirrorLeft", 2410, "PictureRearMirrorRight", 11390,
         "Rear-view mirror fitted", ":/icons/feature_mirror.png"},
        {"PictureAmmoCounterLeft", 2880, "PictureAmmoCounterRight", 11865,
         "Ammunition counter fitted", ":/icons/feature_ammocounter.png"},
    };
    // Both sides' icons start hidden; i is also the slot in each side's features array.
    for (int i = 0; i < 7; ++i) {
        const Feature &f = kFeatures[i];
        const QString tip = QString::fromLatin1(f.tooltip);
        const QString icon = QString::fromLatin1(f.icon);
        L.features[i] = b.icon(f.left, f.leftX, 5280, tip, icon);
        R.features[i] = b.icon(f.right, f.rightX, 5280, tip, icon);
        L.features[i]->hide();
        R.features[i]->hide();
    }

    // Navigation rows.
    const QString firstTip = QStringLiteral("Go to first record (Reset)");
    const QString lastTip = QStringLiteral("Go to last record");
    const QString first = QStringLiteral("|<<");
    const QString previous = QStringLiteral("Previous Record");
    const QString next = QStringLiteral("Next Record");
    const QString last = QStringLiteral(">>|");
    // All eight navigation buttons share the row at y 5805 and are bold; only the first and last
    // buttons carry tooltips.
    L.cmdGoToStart = b.button("cmdGoToStartLeft", 120, 5805, 495, 495, first, true, firstTip);
    L.cmdPrev = b.button("cmdPrevLeft", 720, 5805, 975, 495, previous, true);
    L.cmdNext = b.button("cmdNextLeft", 1800, 5805, 975, 495, next, true);
    L.cmdGoToEnd = b.button("cmdGoToEndLeft", 2880, 5805, 495, 495, last, true, lastTip);
    R.cmdGoToStart = b.button("cmdGotoStartRight", 9050, 5805, 495, 495, first, true, firstTip);
    R.cmdPrev = b.button("cmdPrevRight", 9653, 5805, 975, 495, previous, true);
    R.cmdNext = b.button("cmdNextRight", 10736, 5805, 975, 495, next, true);
    R.cmdGoToEnd = b.button("cmdGoToEndRight", 11820, 5805, 495, 495, last, true, lastTip);

    // Middle rows: left label ending at 5415, boxes at 5520 and 6330, right label at 7035.
    const auto leftLabel = [&](const char *name, int top, const char *caption, int x = 3495,
                               int h = 315) {
        // The width is 5415 minus x, so every left label ends at 5415 whatever its start. A label
        // at 3375 is 2040 twips wide; one at the default 3495 is 1920.
        return b.label(name, x, top, 5415 - x, h, QString::fromLatin1(caption), AlignRight);
    };
    const auto rightLabel = [&](const char *name, int top, int width, const char *caption,
                                int h = 315) {
        // Right labels all start at 7035 and are left-aligned; the caller gives the width.
        return b.label(name, 7035, top, width, h, QString::fromLatin1(caption), AlignLeft);
    };
    L.lblPower = leftLabel("lblPowerLeft", 795, "Power:");
    L.txtPower = b.box("txtPowerLeft", 5520, 800);
    R.txtPower = b.box("txtPowerRight", 6330, 800);
    R.lblPower = rightLabel("lblPowerRight", 795, 1920, "Power (Kg thrust)");
    {
        // The right power figure and its label are drawn black, and the box's text stays black
        // even in the Disabled colour group.
        QPalette p = R.txtPower->palette();
        p.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
        p.setColor(QPalette::Active, QPalette::Text, Qt::black);
        R.txtPower->setPalette(p);
        R.lblPower->setForeColor(Qt::black);
    }
    L.lblPowerBoost = leftLabel("lblPowerBoostLeft", 1185, "Power with Boost:");
    L.txtPowerBoost = b.box("txtPowerBoostLeft", 5520, 1185);
    R.txtPowerBoost = b.box("txtPowerBoostRight", 6330, 1185);
    R.lblPowerBoost = rightLabel("lblPowerBoostRight", 1185, 1920, "Power with Boost");
    L.lblWeightEmpty = leftLabel("lblWeightEmptyLeft", 1575, "Weight Empty (Kg):");
    L.txtWeightEmpty = b.box("txtWeightEmptyLeft", 5520, 1570);
    R.txtWeightEmpty = b.box("txtWeightEmptyRight", 6330, 1570);
    R.lblWeightEmpty = rightLabel("lblWeightEmptyRight", 1560, 1920, "Weight Empty (Kg)");
    L.lblWeightTakeoff = leftLabel("lblWeightTakeoffLeft", 1950, "Weight Take Off (Kg):");
    L.txtWeightTakeOff = b.box("txtWeightTakeOffLeft", 5520, 1955);
    R.txtWeightTakeOff = b.box("txtWeightTakeOffRight", 6330, 1955);
    R.lblWeightTakeoff = rightLabel("lblWeightTakeoffRight", 1950, 1920, "Weight Take Off (Kg)");
    L.lblLength = leftLabel("lblLengthLeft", 2340, "Length (m):");
    L.txtLength = b.box("txtLengthLeft", 5520, 2340);
    R.txtLength = b.box("txtLengthRight", 6330, 2340);
    R.lblLength = rightLabel("lblLengthRight", 2340, 1920, "Length (m)");
    L.lblWingSpan = leftLabel("lblWingSpanLeft", 2730, "Wing Span (m):");
    L.txtWingSpan = b.box("txtWingSpanLeft", 5520, 2725);
    R.txtWingSpan = b.box("txtWingSpanRight", 6330, 2725);
    R.lblWingSpan = rightLabel("lblWingSpanRight", 2730, 1920, "Wing Span (m)");
    L.lblWingArea = leftLabel("lblWingAreaLeft", 3105, "Wing Area (Sq m):");
    L.txtWingArea = b.box("txtWingAreaLeft", 5520, 3110);
    R.txtWingArea = b.box("txtWingAreaRight", 6330, 3110);
    R.lblWingArea = rightLabel("lblWingAreaRight", 3105, 1920, "Wing Area (Sq m)");
    L.lblSpeedSeaLevel = leftLabel("lblSpeedSeaLevelLeft", 3495, "Speed Sea Level (Km/h):", 3375);
    L.txtSpeedSeaLevel = b.box("txtSpeedSeaLevelLeft", 5520, 3495);
    R.txtSpeedSeaLevel = b.box("txtSpeedSeaLevelRight", 6330, 3495);
    R.lblSpeedSeaLevel = rightLabel("lblSpeedSeaLevelRight", 3480, 1920, "Speed Sea Level (Km/h)");
    L.lblSpeedAtAlt = leftLabel("lblSpeedAtAltLeft", 3885, "Speed at Altitude (Km/h):", 3375);
    L.txtSpeedAtAlt = b.box("txtSpeedAtAltLeft", 5520, 3880);
    R.txtSpeedAtAlt = b.box("txtSpeedAtAltRight", 6330, 3880);
    R.lblSpeedAtAlt = rightLabel("lblSpeedAtAltRight", 3885, 2040, "Speed at Altitude (Km/h)");
    L.lblTurnTimeLower = leftLabel("lblTurnTimeLowerLeft", 4260, "Turn Time at 1,000 m (sec):", 3375);
    L.txtTurnTimeLower = b.box("txtTurnTimeLowerLeft", 5520, 4265, 675);
    // This right box starts at 6300 and is 675 wide, unlike the 6330 and 645 of most right boxes.
    R.txtTurnTimeLower = b.box("txtTurnTimeLowerRight", 6300, 4265, 675);
    R.lblTurnTimeLower = rightLabel("lblTurnTimeLowerRight", 4260, 2040, "Turn Time at 1,000 m (sec)");
    L.lblPowerToWeight = leftLabel("lblPowerToWeightLeft", 4650, "Power-to-Weight (Hp/Kg):", 3375, 400);
    // The taller 400-twip label wraps its caption onto two lines when it does not fit on one.
    L.lblPowerToWeight->setWordWrap(true);
    L.txtPowerToWeight = b.box("txtPowerToWeightLeft", 5520, 4650, 400);
    // Both ratio boxes are 400 wide. The left one ends at 5920 and the right one starts at 6550,
    // leaving the gap where cmdShowAltData sits, from 6120 to 6375.
    R.txtPowerToWeight = b.box("txtPowerToWeightRight", 6550, 4650, 400);
    R.lblPowerToWeight = rightLabel("lblPowerToWeightRight", 4650, 2040, "Power-to-Weight (Hp/Kg)", 405);
    cmdShowAltData = b.button("cmdShowAltData", 6120, 4680, 255, 255, QStringLiteral("X"), false,
                              QStringLiteral("Click to display Power-to-Wing Area and Weight-to-Wing Area data "));
    // The ratio boxes are narrower than a wing-area ratio such as "379.74":
    // such a figure widens its box into the gap beside the ratio button
    // rather than losing digits.
    L.txtPowerToWeight->allowWidening(L.txtPowerToWeight->x(), cmdShowAltData->geometry().left() - 1);
    // The right box may widen only between one pixel after the ratio button and one pixel before
    // the right-hand label.
    R.txtPowerToWeight->allowWidening(cmdShowAltData->geometry().right() + 1,
                                      R.lblPowerToWeight->geometry().left() - 1);
    // Made directly rather than through leftLabel, so it starts at 3495, is 2040 wide and is
    // left-aligned, unlike the other left-hand labels.
    L.lblClimbTime = b.label("lblClimbTimeLeft", 3495, 5040, 2040, 315,
                             QStringLiteral("Climb to Altitude (minutes):"), AlignLeft);
    L.txtClimbTime = b.box("txtClimbTimeLeft", 5520, 5035);
    R.txtClimbTime = b.box("txtClimbTimeRight", 6330, 5035);
    R.lblClimbTime = rightLabel("lblClimbTimeRight", 5040, 2040, "Climb to Altitude (minutes)");
    L.lblMaxDiveSpeed = leftLabel("lblMaxDiveSpeedLeft", 5415, "Max. Dive Speed (Km/h): ", 3375);
    L.txtMaxDiveSpeed = b.box("txtMaxDiveSpeedLeft", 5520, 5420);
    R.txtMaxDiveSpeed = b.box("txtMaxDiveSpeedRight", 6330, 5420);
    R.lblMaxDiveSpeed = rightLabel("lblMaxDiveSpeedRight", 5415, 2040, "Max. Dive Speed (Km/h)");
    L.lblCeiling = leftLabel("lblCeilingLeft", 5805, "Service Ceiling (m):");
    L.txtCeiling = b.box("txtCeilingLeft", 5520, 5805);
    R.txtCeiling = b.box("txtCeilingRight", 6330, 5805);
    R.lblCeiling = rightLabel("lblCeilingRight", 5805, 1920, "Service Ceiling (m)");
    L.lblRange = leftLabel("lblRangeLeft", 6195, "Range (Km):");
    L.txtRange = b.box("txtRangeLeft", 5520, 6200);
    R.txtRange = b.box("txtRangeRight", 6330, 6200);
    R.lblRange = rightLabel("lblRangeRight", 6195, 1920, "Range (Km)");

    // Text panes.
    struct Pane
    {
        TextPane *Side::*pane;
        FormLabel *Side::*label;
        const char *name;
        int top;
        int labelTop;
        const char *caption;
    };
    // The member pointers let one loop make both sides' pane and label. Object names come out as
    // txtArmamentLeft, lblArmamentRight and so on.
    static const Pane kPanes[4] = {
        {&Side::txtArmament, &Side::lblArmament, "Armament", 6660, 6660, "Armament"},
        {&Side::txtOrdnance, &Side::lblOrdnance, "Ordnance", 7540, 7545, "Ordnance Loadout"},
        {&Side::txtAdvantages, &Side::lblAdvantages, "Advantages", 8420, 8415, "Advantages"},
        {&Side::txtDisadvantages, &Side::lblDisadvantages, "Disadvantages", 9300, 9300,
         "Disadvantages"},
    };
    for (const Pane &p : kPanes) {
        const QString name = QString::fromLatin1(p.name);
        const QString caption = QString::fromLatin1(p.caption);
        // qPrintable's buffer lasts only until the end of this statement. That is long enough,
        // because place copies the name.
        L.*p.pane = b.pane(qPrintable(QStringLiteral("txt%1Left").arg(name)), 1560, p.top);
        R.*p.pane = b.pane(qPrintable(QStringLiteral("txt%1Right").arg(name)), 6330, p.top);
        // Left captions gain a colon and are right-aligned against the panes; right captions have
        // no colon and are left-aligned.
        L.*p.label = b.label(qPrintable(QStringLiteral("lbl%1Left").arg(name)), 5, p.labelTop,
                             1440, 315, caption + QLatin1Char(':'), AlignRight);
        R.*p.label = b.label(qPrintable(QStringLiteral("lbl%1Right").arg(name)), 11010,
                             p.labelTop, 1440, 315, caption, AlignLeft);
    }

    // Bottom buttons.
    cmdShowOrdnance = b.button("cmdShowOrdnance", 600, 9720, 600, 550, QString(), false,
                               QStringLiteral("Display Ordnance data"));
    // The ordnance button has no caption, only this icon and its tooltip.
    cmdShowOrdnance->setIcon(pngIcon(QStringLiteral(":/icons/ordnance.png")));
    cmdShowOrdnance->setIconSize(QSize(35, 32));
    // The ampersand makes Alt+P a shortcut to Print.
    cmdPrint = b.button("cmdPrint", 11280, 9720, 975, 550, QStringLiteral("&Print"), true);

    // The status bar is placed in the client area's last 345 twips rather than attached to the
    // main window, and it starts hidden.
    StatusBar1 = new QStatusBar(m_client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(twipsRect(0, 10035, 12435, 345));
    StatusBar1->hide();

    // The two image lists of aircraft pictures, records 0-152 and 153-289.
    // A picture's file is named after its record when it is first asked for.
    std::array<QList<int>, 2> listed;
    // pictureOf(i).list chooses the list and must be 0 or 1, the only valid indexes into listed.
    for (int i = 0; i < kRecordCount; ++i)
        listed[size_t(pictureOf(i).list)].append(i);
    const auto imageList = [this](const QList<int> &records) {
        // The lambda keeps its own copy of the record numbers, which outlives listed. Positions
        // are 1-based: position 1 of a list whose first record is 7 gives
        // ":/pictures/aircraft_007.png", the number padded to three digits.
        return new ImageList(int(records.size()), [records](int position) {
            return QStringLiteral(":/pictures/aircraft_%1.png").arg(records.at(position - 1), 3, 10, QLatin1Char('0'));
        }, this);
    };
    imgImageList = imageList(listed[0]);
    imgImageList->setObjectName(QStringLiteral("imgImageList"));
    imgImageList1 = imageList(listed[1]);
    imgImageList1->setObjectName(QStringLiteral("imgImageList1"));

    // Labels and pictures are drawn on the window itself, under every other
    // control, keeping their order among themselves. The pictures lie above
    // the labels: the widest right-hand captions reach a little into the
    // right picture's place, and their opaque background must not cover the
    // picture's frame. Lowering the pictures first, then the labels, leaves
    // the labels at the bottom and the pictures just above them.
    const QList<QWidget *> children = m_client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    const auto lowerAll = [&children](auto isOfKind) {
        // Walking from the last child to the first and lowering each one puts the first-made at
        // the bottom. Each kind therefore keeps its creation order among itself.
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            if (isOfKind(*it))
                (*it)->lower();
        }
    };
    lowerAll([](QWidget *w) { return qobject_cast<PictureBox *>(w) != nullptr; });
    lowerAll([](QWidget *w) { return qobject_cast<FormLabel *>(w) != nullptr; });

    // Focus order; controls outside it take no focus from the Tab key.
    const QList<QWidget *> focusOrder = {
        L.cmbName, L.cmdMatch, R.cmbName, R.cmdMatch, cmdShowAdvantages, cmdShowAltData,
        L.cmdGoToStart, L.cmdPrev, L.cmdNext, L.cmdGoToEnd, R.cmdGoToStart, R.cmdPrev,
        R.cmdNext, R.cmdGoToEnd, L.txtArmament, R.txtArmament, L.txtOrdnance, R.txtOrdnance,
        L.txtAdvantages, R.txtAdvantages, L.txtDisadvantages, R.txtDisadvantages, cmdPrint,
        cmdShowOrdnance};
    for (int i = 0; i + 1 < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i], focusOrder[i + 1]);
    // The left name box holds the focus when the window first shows.
    L.cmbName->setFocus();

    // Wiring.
    L.cmbName->setClickHandler([this] { cmbNameLeft_Click(); });
    R.cmbName->setClickHandler([this] { cmbNameRight_Click(); });
    L.image->setClickHandler([this] { imageLeft_Click(); });
    R.image->setClickHandler([this] { imageRight_Click(); });
    // Each connection has this window as its context, which the destructor uses to disconnect
    // every control from it.
    connect(L.cmdMatch, &QPushButton::clicked, this, &frmMain::cmdMatchLeft_Click);
    connect(R.cmdMatch, &QPushButton::clicked, this, &frmMain::cmdMatchRight_Click);
    connect(cmdShowAdvantages, &QPushButton::clicked, this, &frmMain::cmdShowAdvantages_Click);
    connect(cmdShowAltData, &QPushButton::clicked, this, &frmMain::cmdShowAltData_Click);
    connect(L.cmdGoToStart, &QPushButton::clicked, this, &frmMain::cmdGoToStartLeft_Click);
    connect(L.cmdPrev, &QPushButton::clicked, this, &frmMain::cmdPrevLeft_Click);
    connect(L.cmdNext, &QPushButton::clicked, this, &frmMain::cmdNextLeft_Click);
    connect(L.cmdGoToEnd, &QPushButton::clicked, this, &frmMain::cmdGoToEndLeft_Click);
    connect(R.cmdGoToStart, &QPushButton::clicked, this, &frmMain::cmdGotoStartRight_Click);
    connect(R.cmdPrev, &QPushButton::clicked, this, &frmMain::cmdPrevRight_Click);
    connect(R.cmdNext, &QPushButton::clicked, this, &frmMain::cmdNextRight_Click);
    connect(R.cmdGoToEnd, &QPushButton::clicked, this, &frmMain::cmdGoToEndRight_Click);
    connect(cmdShowOrdnance, &QPushButton::clicked, this, &frmMain::cmdShowOrdnance_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmMain::cmdPrint_Click);
}

// Builds the File, View and Help menus; each item's triggered signal goes straight to its handler.
void frmMain::buildMenus()
{
    QMenuBar *bar = menuBar();
    // The bar and each popup menu are given the form font separately.
    setFormFont(bar);
    const auto menu = [&](const char *name, const QString &caption) {
        QMenu *m = bar->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        setFormFont(m);
        return m;
    };
    const auto item = [&](QMenu *m, const char *name, const QString &caption, void (frmMain::*handler)()) {
        QAction *a = m->addAction(caption);
        a->setObjectName(QLatin1String(name));
        // triggered carries a checked flag, which these handlers ignore because they take no
        // arguments.
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu *mnuFile = menu("mnuFile", QStringLiteral("&File"));
    item(mnuFile, "mnuPrinterSettings", QStringLiteral("P&rint Settings"), &frmMain::mnuPrinterSettings_Click);
    item(mnuFile, "mnuClose", QStringLiteral("&Close"), &frmMain::mnuClose_Click);
    QMenu *mnuView = menu("mnuView", QStringLiteral("&View"));
    item(mnuView, "mnuOrdnance", QStringLiteral("&Ordnance Descriptions"), &frmMain::mnuOrdnance_Click);
    QMenu *mnuHelp = menu("mnuHelp", QStringLiteral("&Help"));
    item(mnuHelp, "mnuAbout", QStringLiteral("&About"), &frmMain::mnuAbout_Click);
    item(mnuHelp, "mnuReadme", QStringLiteral("&ReadMe File"), &frmMain::mnuReadme_Click);
}
