-- tak 24 16 8: the Takeuchi function, a recursion of three parameters whose
-- body nests calls; 2493349 calls, answer 9.
import System.Exit

tak :: Integer -> Integer -> Integer -> Integer
tak x y z = if y < x then tak (tak (x - 1) y z) (tak (y - 1) z x) (tak (z - 1) x y) else z

main :: IO ()
main = if tak 24 16 8 == 9 then exitWith ExitSuccess else exitWith (ExitFailure 1)
