import QtQuick
import Kivos

/// Stands where a real store's payment sheet would.
ConfirmDialog {
    property string product
    property string price

    objectName: "simulatedStore"
    z: 100
    icon: "shop"
    title: product
    message: "This store is simulated.\nNo money will be charged."
    okText: "Buy for $" + price
}
