/*
 * Lays out and fills the job card report. jobCardLayout stacks a business header, a centred title
 * and a rule, then a detail section built by CardBuilder. CardBuilder places each caption and
 * white box at a running y position and moves it down row by row; the section's height is where
 * the builder stops. jobCardRows turns a Job into one child row whose keys match the field names
 * the layout binds, turning amounts and the completion date into typed values where they parse.
 * printJobCard reads the job, answers with a message when there is none, and previews the layout
 * with the row.
 */
#include "accounts/JobCardReport.h"

#include "report/ReportFrame.h"
#include "report/ReportPreview.h"
#include "ui/DbGuard.h"
#include "ui/MessageService.h"

namespace accounts {

namespace {

using report::kCentre;
using report::kLeft;

// Used by the job date and completion date boxes; it applies only when the value put in is a
// QDate.
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

// The card's grid (mm): a caption, then its box; two pairs share a row, or one pair spans the page.
constexpr double kCaptionWidth = 34;
// x of the right-hand caption in a row holding two pairs, in mm from the content's left edge.
constexpr double kRightColumn = 94;
constexpr double kRowHeight = 7;
constexpr double kRowGap = 1.5;
// Space between a box's left or right edge and its text.
constexpr double kInset = 1.2;

// Holds the detail section's running y_. Each field or flag draws at the current y_, and only
// nextRow or space move it, so two calls before one nextRow share a row.
class CardBuilder {
public:
    CardBuilder(report::ReportSection& section, double width) : s_(section), width_(width) {}

    // One box per field; its text breaks into lines and the box grows, so nothing typed is cut off.
    report::ReportItem& field(const QString& caption, const QString& field, double x, double boxWidth,
                              double height = kRowHeight, const QString& format = {}) {
        addCaption(caption, x);
        addBox(x, boxWidth, height);
        // A box of several lines reads from its top; a one-line box centres its line.
        const bool tall = height > kRowHeight;
        // Example: a 14 mm box gets a text area from y_+0.5 to y_+13.5; the adjustment below trims
        // it to y_+1.1 to y_+12.9.
        QRectF rect = textRect(x, boxWidth, height);
        if (tall)
            rect.adjust(0, 0.6, 0, -0.6);
        return s_.addField(field, rect, format, tall ? Qt::AlignLeft | Qt::AlignTop : kLeft).named(field).size(9.5).grow();
    }
    report::ReportItem& flag(const QString& caption, const QString& field, const QString& text, double x,
                             double boxWidth) {
        addCaption(caption, x);
        addBox(x, boxWidth, kRowHeight);
        // The bound field (Status, a bool in jobCardRows) is paired with a fixed text, "Completed"
        // on this card, printed bold.
        return s_.addFlagText(field, text, textRect(x, boxWidth, kRowHeight)).named(field).size(9.5).bold();
    }

    double left() const { return 0; }
    double right() const { return kRightColumn; }
    // 94 - 34 - 4 = 56 mm, so a left box ends at 34 + 56 = 90 mm, 4 mm before the right caption at
    // 94.
    double halfBox() const { return kRightColumn - kCaptionWidth - 4; }
    // The right box starts at 94 + 34 = 128 mm and runs to the content's right edge.
    double rightBox() const { return width_ - kRightColumn - kCaptionWidth; }
    double wideBox() const { return width_ - kCaptionWidth; }
    // A tall row must be passed the height its fields used, as nextRow(14) after a 14 mm field;
    // otherwise the next row overlaps it.
    void nextRow(double height = kRowHeight) { y_ += height + kRowGap; }
    void space(double mm) { y_ += mm; }
    double y() const { return y_; }

private:
    void addCaption(const QString& caption, double x) {
        // The caption stops 1.5 mm short of its box; wrap lets long captions such as "Delivery
        // Ref. No. & Date" break within the row.
        s_.addLabel(caption, {x, y_, kCaptionWidth - 1.5, kRowHeight}, kLeft).size(8.5).wrap();
    }
    void addBox(double x, double boxWidth, double height) {
        s_.addBand({x + kCaptionWidth, y_, boxWidth, height}, Qt::white).pen(0.25);
    }
    QRectF textRect(double x, double boxWidth, double height) const {
        // The text sits kInset in from each side and 0.5 mm in from the top and bottom of the box
        // that addBox draws.
        return {x + kCaptionWidth + kInset, y_ + 0.5, boxWidth - 2 * kInset, height - 1};
    }

    report::ReportSection& s_;
    double width_;
    // The first row starts 3 mm below the section's top.
    double y_ = 3;
};

} // namespace

report::ReportLayout jobCardLayout(const LoginState& state) {
    namespace frame = report::frame;
    report::ReportLayout l;
    l.name = QStringLiteral("JobCardRpt");
    l.previewTitle = QStringLiteral("Job Card");
    // Every box width below derives from this one content width.
    const double w = l.contentWidth();

    report::ReportSection& head = l.reportHeader;
    head = frame::businessBlock(w, state.BizName, state.BizAdd, state.BizTel, state.BizEMail, kCentre);
    head.name = QStringLiteral("Section4");
    // The title sits 2 mm below the business block, the rule 9 mm below the title's top, and the
    // header ends 2 mm below the rule.
    const double titleTop = head.height + 2;
    head.addLabel(QStringLiteral("JOB CARD"), {0, titleTop, w, 7}, kCentre).named(QStringLiteral("VLabel")).bold().size(13);
    head.addRule(titleTop + 9, 0, w, 0.4);
    head.height = titleTop + 11;

    report::ReportSection& d = l.detail;
    d.name = QStringLiteral("Section1");
    CardBuilder card(d, w);
    // Fields placed at left() and right() before one nextRow share a row.
    card.field(QStringLiteral("Job No."), QStringLiteral("JobNo"), card.left(), card.halfBox()).bold();
    card.field(QStringLiteral("Date"), QStringLiteral("JobDate"), card.right(), card.rightBox(), kRowHeight, kDateFormat);
    card.nextRow();
    card.field(QStringLiteral("Job Description"), QStringLiteral("JobDesc"), card.left(), card.wideBox(), 14);
    card.nextRow(14);
    card.field(QStringLiteral("Order No & Date"), QStringLiteral("orderrefdate"), card.left(), card.halfBox());
    card.field(QStringLiteral("Exp. Delivery Date"), QStringLiteral("ExpDeliverydate"), card.right(), card.rightBox());
    card.nextRow();
    card.field(QStringLiteral("Job Incharge"), QStringLiteral("JobIncharge"), card.left(), card.halfBox());
    card.flag(QStringLiteral("Job Status"), QStringLiteral("Status"), QStringLiteral("Completed"), card.right(), card.rightBox());
    card.nextRow();
    card.field(QStringLiteral("Estimated Cost"), QStringLiteral("EstimatedCost"), card.left(), card.halfBox(), kRowHeight,
               report::frame::kMoneyFormat);
    card.field(QStringLiteral("Value of Job"), QStringLiteral("ValueofWork"), card.right(), card.rightBox(), kRowHeight,
               report::frame::kMoneyFormat);
    card.nextRow();
    card.field(QStringLiteral("Completion Date"), QStringLiteral("CompletionDate"), card.left(), card.halfBox(), kRowHeight,
               kDateFormat);
    card.field(QStringLiteral("Delivery Ref. No. & Date"), QStringLiteral("DeliveryRefdate"), card.right(), card.rightBox());
    card.nextRow();
    // An extra 4 mm separate the job's details from the party's.
    card.space(4);
    card.field(QStringLiteral("Party Name"), QStringLiteral("CustomerName"), card.left(), card.wideBox()).bold();
    card.nextRow();
    card.field(QStringLiteral("Address"), QStringLiteral("Address"), card.left(), card.wideBox(), 14);
    card.nextRow(14);
    card.field(QStringLiteral("Telephone"), QStringLiteral("Telephone"), card.left(), card.halfBox());
    card.field(QStringLiteral("Contact Person"), QStringLiteral("Contact"), card.right(), card.rightBox());
    card.nextRow();
    card.space(4);
    card.field(QStringLiteral("Remarks"), QStringLiteral("Remarks"), card.left(), card.wideBox(), 21);
    card.nextRow(21);
    // The section ends where the builder stops: a 3 mm start, seven one-line rows at 8.5 mm, two
    // 15.5 mm rows, one 22.5 mm row and 8 mm of spacing give 124 mm.
    d.height = card.y();

    l.reportFooter = frame::jobCardFooter(w, state.UName);
    return l;
}

report::ReportRow jobCardRows(const Job& job) {
    // Amounts and the completion date go in as money and as a date when they are one, so that the boxes'
    // formats apply; otherwise as the typed text, which a format leaves as it is.
    const auto amount = [](const QString& text) {
        // "12,500" goes in as money, which the box's money format prints; "approx. 5000" goes in
        // as its text.
        const auto m = typedAmount(text);
        return m ? report::ReportRow::money(*m) : QVariant(text);
    };
    // The completion date goes in as a QDate when it parses, so kDateFormat applies; otherwise as
    // the stored text.
    const auto completion = typedDate(job.completionDate);
    report::ReportRow root;
    // The keys repeat the layout's field names with their exact case (orderrefdate,
    // ExpDeliverydate); JobID is put in but no box binds it.
    root.addChild({{QStringLiteral("JobID"), job.jobId},
                   {QStringLiteral("JobNo"), job.jobNo},
                   {QStringLiteral("JobDate"), job.jobDate},
                   {QStringLiteral("JobDesc"), job.jobDesc},
                   {QStringLiteral("orderrefdate"), job.orderRefDate},
                   {QStringLiteral("ExpDeliverydate"), job.expDeliveryDate},
                   {QStringLiteral("JobIncharge"), job.jobIncharge},
                   {QStringLiteral("EstimatedCost"), amount(job.estimatedCost)},
                   {QStringLiteral("ValueofWork"), amount(job.valueofWork)},
                   {QStringLiteral("Status"), job.completed},
                   {QStringLiteral("CompletionDate"), completion ? QVariant(*completion) : QVariant(job.completionDate)},
                   {QStringLiteral("DeliveryRefdate"), job.deliveryRefDate},
                   {QStringLiteral("CustomerName"), job.customerName},
                   {QStringLiteral("Address"), job.address},
                   {QStringLiteral("Telephone"), job.telephone},
                   {QStringLiteral("Contact"), job.contact},
                   {QStringLiteral("Remarks"), job.remarks}});
    return root;
}

void printJobCard(QWidget* parent, const LoginState& state, std::optional<qint64> jobId) {
    std::optional<Job> job;
    // Without a jobId nothing is read and job stays empty; a failed read returns here without the
    // not-found message.
    if (jobId && !ui::guardDb(parent, [&] { job = JobStore(state.db()).job(*jobId); }))
        return;
    // Reached both for no jobId and for an id no longer stored, since job() then returns nullopt.
    if (!job) {
        ui::inform(parent, QStringLiteral("Record Not Found"), QStringLiteral("There is no job to print a job card for."));
        return;
    }
    report::showPreview(parent, jobCardLayout(state), jobCardRows(*job));
}

} // namespace accounts
