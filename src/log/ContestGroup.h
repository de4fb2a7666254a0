#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The contest part of the configuration page: "Crear un concurso nuevo:" (contest,
// category, province, station field, operators, comments, master list) and "Cargar un
// concurso creado anteriormente:" (the contest-file list).
class ContestGroup : public QWidget
{
    Q_OBJECT

public:
    explicit ContestGroup(QWidget* parent = nullptr);

    QComboBox* ContestSelector() const { return m_contest; }
    QComboBox* CategorySelector() const { return m_category; }
    QLabel* ProvinceLabel() const { return m_provinceLabel; }
    QComboBox* ProvinceSelector() const { return m_province; }
    QLabel* StationCaption() const { return m_stationCaption; }
    QLineEdit* StationField() const { return m_station; }
    QLineEdit* OperatorsField() const { return m_operators; }
    QLineEdit* CommentsField() const { return m_comments; }
    QComboBox* MasterSelector() const { return m_master; }
    QPushButton* CreateButton() const { return m_create; }
    QPushButton* UnlockButton() const { return m_unlock; }
    QListWidget* ContestFiles() const { return m_files; }
    QPushButton* OpenButton() const { return m_open; }
    QPushButton* DeleteButton() const { return m_delete; }

    // "--Seleccione provincia--" followed by the province names.
    void SetProvinceNames(const QStringList& names);

    // The province name chosen, or an empty text for the placeholder.
    QString SelectedProvince() const;

    // Shows or hides the province label and selector, and the station field with its caption.
    void ShowProvince(bool shown);
    void SetStationCaption(const QString& caption);

signals:
    void ProvinceChanged(const QString& provinceName);
    void StationFieldChanged(const QString& text);

private:
    QComboBox* m_contest;
    QComboBox* m_category;
    QLabel* m_provinceLabel;
    QComboBox* m_province;
    QLabel* m_stationCaption;
    QLineEdit* m_station;
    QLineEdit* m_operators;
    QLineEdit* m_comments;
    QComboBox* m_master;
    QPushButton* m_create;
    QPushButton* m_unlock;
    QListWidget* m_files;
    QPushButton* m_open;
    QPushButton* m_delete;
};
