#pragma once

#include <QDialog>

#include <optional>

#include "accounts/JobStore.h"
#include "accounts/JobsModel.h"
#include "data/LoginState.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace accounts {

// What the user can do when a job was saved and the list that follows could not be read: the box's advice in
// place of "try again", which would repeat the save. The window shows the job as it wrote it.
inline const QString kJobShownAsStored =
    QStringLiteral("The job is shown as it is stored: Save stores any change to it, and Add starts a new job.");

// The job card window "Job Card" (heading "JOBS"): the list of jobs in a grid, the chosen job in the
// boxes. Add starts a new job (the grid, Add and Job Card wait until it is saved or cancelled); Save
// stores the new or the shown job once its checks pass; Cancel drops what was not saved and shows the
// first job again; Job Card prints the shown job as stored. Choosing another row in the grid, or closing
// the window, drops unsaved changes of the boxes: nothing reaches the database without Save's checks.
class Jobs : public QDialog {
    Q_OBJECT
public:
    explicit Jobs(const LoginState& state, QWidget* parent = nullptr);

    bool adding() const { return adding_; }
    // The job shown in the boxes (none while adding or when the list is empty).
    std::optional<qint64> currentJobId() const;
    const JobsModel& model() const { return model_; }

    // The job as the boxes hold it (key 0 while adding).
    Job jobFromBoxes() const;

public Q_SLOTS:
    void addJob();
    void saveJob();
    void cancelJob();
    void printJobCard();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildWindow();
    void loadJobs(std::optional<qint64> select);
    void showRow(int row);
    void showJob(const Job& job);
    void setBrowsing(bool browsing);
    void focusField(JobField field);

    const LoginState& state_;
    JobStore store_;
    JobsModel model_;
    int currentRow_ = -1;
    bool adding_ = false;

    // Controls, named as the product names them.
    QLabel* Heading = nullptr;
    QLineEdit* JobID = nullptr; // hidden: the key of the shown job
    QLineEdit* DocNo = nullptr;
    QDateEdit* TrDate = nullptr;
    QPlainTextEdit* Desc = nullptr;
    QLineEdit* OrderNo = nullptr;
    QLineEdit* DelDate = nullptr;
    QGroupBox* CustomerFrame = nullptr;
    QLineEdit* PartyNameTxt = nullptr;
    QPlainTextEdit* PartyAddress = nullptr;
    QLineEdit* PartyTel = nullptr;
    QLineEdit* PartyContact = nullptr;
    QLineEdit* EstCost = nullptr;
    QLineEdit* JobValue = nullptr;
    QLineEdit* JobEmp = nullptr;
    QLineEdit* CompDate = nullptr;
    QCheckBox* CompleteOpt = nullptr;
    QLineEdit* DelRef = nullptr;
    QPlainTextEdit* Remarks = nullptr;
    QTableView* Grid = nullptr;
    QPushButton* AddBttn = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;
    QPushButton* JobCard = nullptr;
};

} // namespace accounts
