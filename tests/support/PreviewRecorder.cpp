/*
 * While the recorder lives, its handler takes each preview request: it bumps the count, keeps
 * copies of the layout, row and context, and runs whileOpen if set. The destructor puts back the
 * handler it replaced, and lastPages paginates the kept copies anew on each call.
 */
#include "PreviewRecorder.h"

#include "report/Paginator.h"

PreviewRecorder::PreviewRecorder() {
    previous_ =
        report::setPreviewHandler([this](const report::ReportLayout& layout, const report::ReportRow& root,
                                         const report::ReportContext& context) {
            ++count_;
            layout_ = layout;
            root_ = root;
            context_ = context;
            if (whileOpen)
                whileOpen();
        });
}

PreviewRecorder::~PreviewRecorder() {
    report::setPreviewHandler(std::move(previous_));
}

report::Pages PreviewRecorder::lastPages() const {
    return report::paginate(layout_.value(), root_.value(), context_.value());
}
