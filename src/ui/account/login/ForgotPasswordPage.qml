import QtQuick
import Kivos

ForgotPasswordScreen {
    form: layout

    LoginFormLayout {
        id: layout

        wash: Theme.butter
        icon: "lock"
        title: "Forgot password?"
        subtitle: "It happens. Tell us how you signed up and we'll send you a code to set a new one."
        nextText: "Send code"
        asksPassword: false
        offersResend: false
    }
}
